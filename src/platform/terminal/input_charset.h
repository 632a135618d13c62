// The character set the terminal types in, as the locale names it: UTF-8 (and anything the
// program cannot read byte by byte) or a set of one byte per character such as ISO 8859-1,
// whose upper half is read through the C library's iconv.
#pragma once
#include <string_view>
#include <vector>

// The charset part of a locale name ("de_DE.ISO-8859-1@euro" gives "ISO-8859-1"); empty when
// the name has none.
std::string_view LocaleCharset(std::string_view locale);
// The Unicode characters of the bytes 0x80..0xFF in `charset`, 0 where it has none; empty for
// UTF-8, for a charset iconv does not know and for one of several bytes per character.
std::vector<char32_t> SingleByteCharset(std::string_view charset);
// The locale that decides the character type (LC_ALL, else LC_CTYPE, else LANG).
std::string_view CharacterLocale();
