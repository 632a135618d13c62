// The form of a text file that a document was loaded from with no colour file beside it (a
// text another program wrote): the document is written back in that form.
#pragma once
#include <cstdint>
#include <string>

struct TextForm {
  bool utf8 = false;           // UTF-8, else single bytes of code page 437
  bool ascii = false;          // ASCII alone: its bytes stay, characters beyond go as UTF-8
  std::string lineEnd = "\n";  // what ends a line: LF, CR LF, or CR alone (old Macintosh)
  bool lastLineEnd = true;     // the last line has its line end too
  bool endMark = false;        // a byte 26 after the last line
  bool byteOrderMark = false;  // UTF-8 that begins with the byte order mark
  int16_t colourCode = 0;      // the uniform colour its lines were given
};
