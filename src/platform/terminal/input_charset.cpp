/*
 * Gets from the environment's locale name to a table for bytes above ASCII: the name yields a
 * charset, and iconv is tried on each upper byte of it. An empty result stands for "none" at each
 * stage, and an empty charset gives an empty table. The views returned point into the argument or
 * the environment, so they must not outlive that text.
 */
#include "platform/terminal/input_charset.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iconv.h>
#include <string>

std::string_view LocaleCharset(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = locale.substr(dot + 1);
  // Without an '@' find gives npos, and substr then takes the whole rest.
  return rest.substr(0, rest.find('@'));
}

std::vector<char32_t> SingleByteCharset(std::string_view charset) {
  if (charset.empty()) return {};
  std::string name(charset);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name == "UTF-8" || name == "UTF8") return {};
  const iconv_t converter = iconv_open("UTF-32LE", name.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  std::vector<char32_t> characters(128, 0);
  bool singleBytes = true, anyCharacter = false;
  for (int byte = 0x80; byte <= 0xFF && singleBytes; ++byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* from = &in;
    char* to = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // the initial state for each byte
    const std::size_t converted = iconv(converter, &from, &inLeft, &to, &outLeft);
    // outLeft is 0 once one four-byte character is written: 0xE9 in ISO-8859-1 puts U+00E9 in slot
    // 0x69.
    if (converted != static_cast<std::size_t>(-1) && outLeft == 0) {
      characters[static_cast<std::size_t>(byte - 0x80)] =
          static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24);
      anyCharacter = true;
    } else {
      // EILSEQ is just a hole in the charset: its slot stays 0 and the loop goes on.
      singleBytes = converted != static_cast<std::size_t>(-1) || errno == EILSEQ;  // EINVAL: a byte of several
    }
  }
  iconv_close(converter);
  if (!singleBytes || !anyCharacter) return {};
  return characters;
}

std::string_view CharacterLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}
