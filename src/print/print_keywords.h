// The line step of the colour print: the keyword lines that steer a copy pass (page breaks,
// numbering, section label, title and its colour, margins, pitch, spacing, copies, the ruled
// line), the printer colour of each line, and every control sequence the colour print sends.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class ColourPrintJob;

namespace PrinterCodes {
using namespace std::string_view_literals;
// DC2, then ESC "W" 0: ends condensed and double-width printing.
inline constexpr std::string_view Reset = "\x12\x1bW\0"sv;
inline constexpr std::string_view Red = "\x1by"sv, Green = "\x1bm"sv, Blue = "\x1b" "c"sv, Black = "\x1b" "b"sv;
inline constexpr std::string_view Pitch10 = "\x1b\x12"sv;
}  // namespace PrinterCodes

// What the keyword lines have set in the current copy pass; every pass starts afresh.
struct PassState {
  int16_t PageIncrement = 1;
  int16_t PageNumber = 0;
  int16_t PageLines = 0;  // lines counted on the current page
  std::string SectionLabel = "1.";
  int16_t TitleShift = 0, FooterShift = -3;
  std::string_view TitleColourCode = PrinterCodes::Green;
  std::string_view CurrentColourCode = PrinterCodes::Black;
  std::string_view CurrentPitchCode = PrinterCodes::Pitch10;
  int16_t CurrentPitch = 10;
  int16_t TitlePitch = 0;  // the pitch titles are centred for, fixed by the first centred title
  bool FirstHeaderDone = false;
  bool DoubleSpacing = false, TripleSpacing = false;
};

// The number a keyword's text reads as (leading blanks skipped, up to the first character that
// cannot belong to it, 0 when there is none), to the nearest whole number; error 6 outside
// the 16-bit range.
int16_t KeywordValue(std::string_view text);
// A result of the page arithmetic as a 16-bit number; error 6 outside the range.
int16_t Checked16(long value);

// Document line `line` through the keywords to the printers; false when it was skipped
// (hidden by its "~", or an "R" line).
bool PrintLine(ColourPrintJob& job, int line);
