// The colour dot-matrix printer of the colour print and the plain listing, as a pure function:
// the bytes sent to a printer in, the sheets that come out and every character struck on them.
// It knows the printer's own control sequences (colours, pitches, double width, CR, LF, FF, BEL)
// and nothing else; no drawing and no files here (qbprint and its PDF renderer do those).
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The bands of the colour ribbon, as the colour sequences select them.
enum class Ink : uint8_t { Black, Red, Green, Blue };

// Continuous forms of 11 inches: the print head starts a quarter inch in, on an 8-inch carriage,
// and a line feed moves the paper 1/6 inch, 66 lines to the sheet. Lengths in points.
constexpr double SheetHeight = 792;
constexpr double LeftMargin = 18, CarriageWidth = 576, LineStep = 12;
constexpr int LinesPerSheet = 66;

struct PrintedGlyph {
  uint8_t code;          // code page 437
  double x, y;           // the character cell's left edge and its line's top, from the sheet's top left
  double pitch;          // characters per inch, before double width
  bool doubleWidth;
  Ink ink;
  int strikes = 1;       // struck this many times in the same place
  bool underlined = false;  // a "_" of the same ink was struck over it

  double Width() const { return 72 / pitch * (doubleWidth ? 2 : 1); }
};

struct PrintedSheet {
  std::vector<PrintedGlyph> glyphs;  // in the order they were first struck
};

struct PrintedStream {
  std::vector<PrintedSheet> sheets;  // every sheet printed on or fed through
  long unknownBytes = 0;             // bytes the printer does not understand, skipped
  long pastCarriage = 0;             // characters beyond the carriage's right end, not printed
};

PrintedStream InterpretPrinterStream(std::string_view bytes);
