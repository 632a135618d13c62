// Text files from outside, as qbconvert makes them into document pairs: any bytes at all.
// Every line must fit a page row (1 to 80 characters, an empty line being the blank line), hold
// no byte that a text file cannot store in a line (0, 10, 13, 26; the other code page 437
// glyphs below 32 are characters like any), and the counts of the warning must be within what
// the text holds. The same bytes read as ANSI art must give the same kind of lines, each with
// one line colour (100 to 131) or one colour byte (0 to 31) a character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/ansi_import.h"
#include "convert/text_import.h"
#include "support/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ImportedText imported = ImportText(text);
  const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                 std::count(text.begin(), text.end(), '\r'));
  for (const std::string& line : imported.lines) {
    Require(!line.empty() && line.size() <= 80, "a line that does not fit a page row");
    Require(line.find_first_of(std::string_view("\0\n\r\x1a", 4)) == std::string::npos,
            "a byte that ends a line or the file, in a line");
  }
  Require(imported.replacedCharacters >= 0 && static_cast<std::size_t>(imported.replacedCharacters) <= size,
          "more characters replaced than bytes");
  Require(imported.wrappedLines >= 0 && static_cast<std::size_t>(imported.wrappedLines) <= lineEnds + 1,
          "more lines wrapped than there are lines");
  Require(imported.lines.size() <= size + 1, "more lines than bytes");

  const ImportedAnsi art = ImportAnsi(text);
  Require(art.colours.size() == art.lines.size(), "ANSI art: lines without colours");
  for (std::size_t i = 0; i < art.lines.size(); ++i) {
    const std::string& line = art.lines[i];
    Require(!line.empty() && line.size() <= 80, "ANSI art: a line that does not fit a page row");
    Require(line.find_first_of(std::string_view("\0\n\r\x1a", 4)) == std::string::npos, "ANSI art: a line end in a line");
    const std::string& colours = art.colours[i];
    const auto code = colours.empty() ? 0 : static_cast<unsigned char>(colours[0]);
    if (colours.size() == 1 && code >= 100) {
      Require(code < 132, "ANSI art: a line colour outside 100 to 131");
    } else {
      Require(colours.size() == line.size(), "ANSI art: not one colour a character");
      Require(std::all_of(colours.begin(), colours.end(), [](char c) { return c >= 0 && c < 32; }),
              "ANSI art: a colour outside 0 to 31");
    }
  }
  Require(art.lines.size() <= MaxArtRows, "ANSI art: more rows than the canvas holds");
  return 0;
}
