// ANSI art made into a document pair: text with ANSI colour sequences, as ANSI art editors and
// terminals write it, becomes lines of 80 columns with a colour for every character.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct ImportedAnsi {
  std::vector<std::string> lines;    // code page 437; an empty line is the editor's blank line
  std::vector<std::string> colours;  // per line, as the store holds them: one line colour, or one a character
  int backgrounds = 0;               // characters drawn on a background colour, which is lost
  int pastTheEdge = 0;               // columns a cursor-forward would have moved past column 80
  int otherSequences = 0;            // escape sequences other than colours and cursor-forward
};

// What is kept: the 16 colours (SGR 30-37 and 90-97, bright by SGR 1, 39 the default white),
// blink (SGR 5 and 6; 25 off, 22 normal intensity), SGR 0 and the empty SGR as resets,
// cursor-forward (CSI n C) as blanks, CR and LF; a character at column 81 starts the next line,
// as on an 80-column terminal. The text is UTF-8 when the whole of it is (art in code page 437
// is seldom that by chance), else code page 437 bytes; it ends at a byte 26 (after which the art's SAUCE record follows), and a UTF-8
// character code page 437 lacks becomes "?".
ImportedAnsi ImportAnsi(std::string_view text);
