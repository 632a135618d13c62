// Code page 437, the character set of the PC text screen and of every document, and its
// mapping to Unicode and UTF-8: for the terminal, the tools, and text files and pastes in UTF-8.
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

// The byte order mark some editors put at the start of a UTF-8 file.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether a code can stand in a line of a text file: not 10, 13 or 26 (the glyphs ◙ ♪ →),
// which would end the line or the file.
constexpr bool FitsALine(uint8_t code) { return code != 10 && code != 13 && code != 26; }

// The code whose glyph shows this character where a line of text can hold it: printable
// ASCII as itself, every other character by its glyph; nothing for control characters and for
// the glyphs of the codes that end a line or a file (10, 13, 26: the glyphs ◙ ♪ →).
std::optional<uint8_t> GlyphCode(char32_t codePoint);
// The nearest ASCII form of a character that code page 437 lacks: typographic quotes, dashes,
// the ellipsis, the spaces of typesetting; nothing for every other character.
std::optional<std::string_view> NearestAscii(char32_t codePoint);

// UTF-8 text as a text file or a paste holds it, in code page 437: a tab stays a tab (so ○,
// the glyph of its code, has no place), every other character is its glyph's code, else its
// nearest ASCII form, else "?". `replaced` counts the characters that did not come through as
// themselves, bytes that are not UTF-8 among them.
struct Cp437Text {
  std::string text;
  int replaced = 0;
};
Cp437Text Utf8TextToCp437(std::string_view utf8);
// The way back, for a text file in UTF-8: a tab as a tab, every other code as its glyph, so
// that a text Utf8TextToCp437 took without a replacement comes back byte for byte. With
// `asciiAsIs`, every ASCII code (control characters too) stays itself and only the codes from
// 128 up become their glyphs: an ASCII text keeps its bytes, and what was typed beyond ASCII
// is UTF-8.
std::string Cp437TextToUtf8(std::string_view text, bool asciiAsIs = false);
