// Printer streams from outside (a .PRN file or a pipe given to qbprint): any bytes at all.
// Every glyph must lie on its sheet within the carriage, be a character the printer prints,
// and every byte must be either understood or counted; a sheet needs a feed to get there.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "preview/printer_stream.h"
#include "support/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PrintedStream printed = InterpretPrinterStream(bytes);
  Require(printed.unknownBytes >= 0 && static_cast<std::size_t>(printed.unknownBytes) <= size, "more unknown bytes than bytes");
  Require(printed.pastCarriage >= 0 && static_cast<std::size_t>(printed.pastCarriage) <= size, "more lost characters than bytes");
  const auto feeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\f'));
  const auto lineFeeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  Require(printed.sheets.size() <= feeds + lineFeeds / LinesPerSheet + 1, "a sheet that no feed brought");
  for (const PrintedSheet& sheet : printed.sheets) {
    for (const PrintedGlyph& glyph : sheet.glyphs) {
      Require(glyph.code > ' ' && glyph.code != 0x7F && glyph.code != 0xFF, "a glyph of a blank or a control");
      Require(glyph.x >= LeftMargin && glyph.x + glyph.Width() <= LeftMargin + CarriageWidth + 1e-9, "a glyph off the carriage");
      Require(glyph.y >= 0 && glyph.y + LineStep <= SheetHeight, "a glyph off the sheet");
      Require(glyph.strikes >= 1, "a glyph never struck");
    }
  }
  return 0;
}
