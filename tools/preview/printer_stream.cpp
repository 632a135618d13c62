#include "preview/printer_stream.h"

#include <algorithm>

namespace {

constexpr uint8_t Bel = 0x07, Lf = 0x0A, Ff = 0x0C, Cr = 0x0D, Si = 0x0F, Dc2 = 0x12, Esc = 0x1B;
constexpr uint8_t Del = 0x7F, NoBreakSpace = 0xFF;
constexpr int UnitsPerInch = 120;  // the head moves in steps of 1/120 inch
constexpr int CarriageUnits = 8 * UnitsPerInch;
constexpr double PointsPerUnit = 72.0 / UnitsPerInch;
constexpr int Spots = LinesPerSheet * (CarriageUnits + 1);

class Printer {
 public:
  explicit Printer(PrintedStream& out) : out_(out), newestAt_(Spots, -1) {}

  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<uint8_t>(bytes[i]);
      switch (byte) {
        case Cr: column_ = 0; break;
        // A line feed also returns the head: the page header sends its title, then LF LF LF.
        case Lf: column_ = 0; if (++line_ == LinesPerSheet) NextSheet(); break;
        case Ff: NextSheet(); break;
        case Bel: break;
        case Si: condensed_ = true; break;
        case Dc2: condensed_ = false; elite_ = false; break;
        case Esc: i += Escape(bytes.substr(i + 1)); break;
        default:
          if (byte < 0x20 || byte == Del) ++out_.unknownBytes;
          else Strike(byte);
      }
    }
  }

 private:
  // The sequence after an ESC; how many bytes of `rest` it takes.
  std::size_t Escape(std::string_view rest) {
    if (rest.empty()) {
      ++out_.unknownBytes;
      return 0;
    }
    switch (static_cast<uint8_t>(rest[0])) {
      case 'y': ink_ = Ink::Red; return 1;
      case 'm': ink_ = Ink::Green; return 1;
      case 'c': ink_ = Ink::Blue; return 1;
      case 'b': ink_ = Ink::Black; return 1;
      case ':': elite_ = true; return 1;
      case Dc2: condensed_ = false; elite_ = false; return 1;
      case Si: condensed_ = true; return 1;
      case 'W':
        if (rest.size() > 1 && (rest[1] == 0 || rest[1] == 1)) {
          doubleWidth_ = rest[1] == 1;
          return 2;
        }
        out_.unknownBytes += 1 + static_cast<long>(std::min<std::size_t>(rest.size(), 2));
        return std::min<std::size_t>(rest.size(), 2);
      default: out_.unknownBytes += 2; return 1;
    }
  }

  // Width of a character cell in head steps: pica 10 cpi, elite 12, condensed 17.14 and 20.
  int SingleCell() const { return condensed_ ? (elite_ ? 6 : 7) : (elite_ ? 10 : 12); }

  void Strike(uint8_t code) {
    const int cell = SingleCell() * (doubleWidth_ ? 2 : 1);
    if (code != ' ' && code != NoBreakSpace) {
      if (column_ + cell > CarriageUnits) ++out_.pastCarriage;
      else Place(code);
    }
    column_ = std::min(column_ + cell, CarriageUnits);  // the head stops at the carriage's end
  }

  // A character struck again where the same one stands in the same ink and size deepens it;
  // "_" struck over a character (or a character over "_") underlines it.
  void Place(uint8_t code) {
    PrintedSheet& sheet = CurrentSheet();
    const double pitch = static_cast<double>(UnitsPerInch) / SingleCell();
    const int spot = line_ * (CarriageUnits + 1) + column_;
    for (int index = newestAt_[spot]; index >= 0; index = earlierAt_[index]) {
      PrintedGlyph& glyph = sheet.glyphs[index];
      if (glyph.ink != ink_ || glyph.pitch != pitch || glyph.doubleWidth != doubleWidth_) continue;
      if (glyph.code == code) {
        ++glyph.strikes;
        return;
      }
      if (code == '_' || glyph.code == '_') {
        if (glyph.code == '_') glyph = {code, glyph.x, glyph.y, pitch, doubleWidth_, ink_};
        glyph.underlined = true;
        return;
      }
    }
    earlierAt_.push_back(newestAt_[spot]);
    spotOf_.push_back(spot);
    newestAt_[spot] = static_cast<int>(sheet.glyphs.size());
    sheet.glyphs.push_back({code, LeftMargin + column_ * PointsPerUnit, line_ * LineStep, pitch, doubleWidth_, ink_});
  }

  PrintedSheet& CurrentSheet() {
    if (out_.sheets.size() == sheet_) out_.sheets.emplace_back();
    return out_.sheets.back();
  }

  // The sheet goes out, printed on or not, and the head is at the top left of the next.
  void NextSheet() {
    CurrentSheet();
    ++sheet_;
    line_ = 0;
    column_ = 0;
    for (const int spot : spotOf_) newestAt_[spot] = -1;
    earlierAt_.clear();
    spotOf_.clear();
  }

  PrintedStream& out_;
  std::size_t sheet_ = 0;
  int line_ = 0, column_ = 0;  // line of the sheet from 0; head position in steps from the margin
  bool condensed_ = false, elite_ = false, doubleWidth_ = false;
  Ink ink_ = Ink::Black;
  std::vector<int> newestAt_;   // per spot of the sheet: the glyph struck there last, -1 none
  std::vector<int> earlierAt_;  // per glyph of the sheet: the one struck before it at its spot
  std::vector<int> spotOf_;     // per glyph of the sheet: its spot
};

}  // namespace

PrintedStream InterpretPrinterStream(std::string_view bytes) {
  PrintedStream out;
  Printer(out).Feed(bytes);
  return out;
}
