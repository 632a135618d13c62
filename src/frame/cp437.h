// Code page 437, the character set of the PC text screen and of every document, and its
// mapping to Unicode and UTF-8. Only the terminal back end and the tools use Unicode.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The glyph a screen cell of this code shows.
char32_t Cp437ToUnicode(uint8_t code);
// The code whose glyph is this character; ASCII maps to itself.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);

void AppendUtf8(std::string& out, char32_t codePoint);
// The character whose UTF-8 form starts at text[at], with `at` moved past it; nothing when no
// valid form starts there (`at` then moves past that one byte).
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& at);
std::string Cp437ToUtf8(std::string_view text);
// Nothing when the text is not UTF-8 or holds a character that code page 437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view text);
