// ANSI art made into a document pair: text with ANSI colour and cursor sequences, as ANSI art
// editors and terminals write it, drawn as a terminal would and stored as lines of 80 columns.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/sauce.h"

struct ImportedAnsi {
  std::vector<std::string> lines;    // code page 437; an empty line is the editor's blank line
  std::vector<std::string> colours;  // per line, as the store holds them: one line colour, or one a character
  std::optional<Sauce> sauce;        // the art's record of title, author and how to draw it
  int blocks = 0;          // blanks on a coloured background, made full blocks of that colour
  int backgrounds = 0;     // characters whose background colour (other than black) is lost
  int replaced = 0;        // UTF-8 characters without a glyph a line can hold, made "?"
  std::size_t pastTheEdge = 0;  // columns and rows that cursor moves would have gone past the canvas
  int pastColumn80 = 0;         // characters that art wider than 80 columns draws beyond column 80
  int otherSequences = 0;  // escape sequences that neither colour nor move
};

// The canvas's rows at most: far more than the editor loads, so that a cursor sent far down
// cannot fill the memory.
constexpr std::size_t MaxArtRows = 100000;

// The art is drawn into a canvas as wide as its SAUCE record says (80 columns without one) and
// as high as it needs, as a terminal draws it: the 16 colours (SGR 30-37 and 90-97, bright by
// SGR 1, 39 the default white), blink (SGR 5 and 6; 25 off, 22 normal intensity) or, when the
// record asks for iCE colours, a bright background instead, backgrounds (40-47, 100-107, 49
// none), SGR 0 and the empty SGR as resets; the cursor moved up, down, forward and back (CSI
// n A/B/C/D), to a place (CSI y;x H or f), saved and restored (CSI s, u), the screen cleared
// (CSI 2 J) and the line cleared to its end (CSI K); CR, LF and tabs. A character past the
// last column starts the next row. Bytes 1 to 31 and 127 other than tab, LF, CR, ESC and 26
// are the glyphs of code page 437, and byte 0 a blank. The text is UTF-8 when the whole of it
// is (art in code page 437 is seldom that by chance; a byte order mark is skipped), else code
// page 437 bytes; it ends at a byte 26 or at the SAUCE record.
ImportedAnsi ImportAnsi(std::string_view file);
