#include "convert/ansi_art_writer.h"

#include <algorithm>
#include <cstdint>

#include "convert/sauce.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr int BlinkBit = 16, BrightBit = 8, DefaultColour = 7;
constexpr std::size_t Width = 80;
constexpr uint8_t FullBlock = 219;
constexpr char Replacement = '?';

// Tab, LF, CR, 26 and ESC act in an ANSI stream, so their glyphs cannot be written.
bool ActsInAnsi(uint8_t glyph) { return glyph == 9 || glyph == 10 || glyph == 13 || glyph == 26 || glyph == 27; }
uint8_t Code(char c) { return static_cast<uint8_t>(c); }

struct Pen {
  int foreground = DefaultColour;  // 0..15
  bool blink = false;
  int background = 0;  // 0..15; 8 and up only with iCE colours, where blink means them
  friend bool operator==(const Pen&, const Pen&) = default;
};

std::string Sgr(const Pen& pen) {
  std::string sgr = "\x1b[0";
  if (pen.foreground >= BrightBit) sgr += ";1";
  if (pen.blink || pen.background >= BrightBit) sgr += ";5";
  sgr += ";3" + std::to_string(AnsiColour[static_cast<std::size_t>(pen.foreground % BrightBit)]);
  if (pen.background != 0) sgr += ";4" + std::to_string(AnsiColour[static_cast<std::size_t>(pen.background % BrightBit)]);
  return sgr + "m";
}

class ArtWriter {
 public:
  explicit ArtWriter(const std::vector<ColouredLine>& lines) {
    const auto blinks = [](const ColouredLine& line) {
      return std::any_of(line.colours.begin(), line.colours.end(), [](char c) { return Code(c) >= BlinkBit; });
    };
    const auto brightBlocks = [](const ColouredLine& line) {
      for (std::size_t i = 0; i < line.text.size(); ++i)
        if (Code(line.text[i]) == FullBlock && Code(line.colours[i]) >= BrightBit && Code(line.colours[i]) < BlinkBit) return true;
      return false;
    };
    const bool anyBlink = std::any_of(lines.begin(), lines.end(), blinks);
    ice_ = !anyBlink && std::any_of(lines.begin(), lines.end(), brightBlocks);
  }

  // After a line of all 80 columns the next character starts the next row by itself, so that
  // line has no line end. A line end right after it is a row of its own to some readers and
  // none to others, so an empty line there is one blank, which starts the row for all.
  void Write(const ColouredLine& line) {
    const std::size_t last = line.text.find_last_not_of(std::string_view(" \0\xFF", 3));
    const std::size_t cells = last == std::string::npos ? 0 : std::min(last + 1, Width);
    if (cells == 0 && full_) {
      Use(Pen{});
      out_.bytes += ' ';
    }
    for (std::size_t i = 0; i < cells; ++i) Cell(Code(line.text[i]), Code(line.colours[i]));
    full_ = cells == Width;
    if (!full_) out_.bytes += "\r\n";
  }

  AnsiArt Finish(std::size_t rows, std::string_view title, std::string_view date) {
    out_.bytes += "\x1b[0m";
    const std::size_t artBytes = out_.bytes.size();
    out_.bytes += '\x1a';
    out_.bytes += SauceRecord(Sauce{std::string(title), {}, {}, static_cast<int>(Width), ice_}, rows, artBytes, date);
    return std::move(out_);
  }

 private:
  void Cell(uint8_t glyph, uint8_t colour) {
    if (glyph == FullBlock && colour != 0 && colour < BlinkBit && (colour < BrightBit || ice_)) {
      Use(Pen{DefaultColour, false, colour});
      out_.bytes += ' ';
      return;
    }
    Use(Pen{colour % BlinkBit, colour >= BlinkBit, 0});
    if (ActsInAnsi(glyph)) {
      out_.bytes += Replacement;
      ++out_.replaced;
    } else {
      out_.bytes += static_cast<char>(glyph == 0 ? ' ' : glyph);
    }
  }
  void Use(const Pen& pen) {
    if (pen == pen_ && started_) return;
    out_.bytes += Sgr(pen);
    pen_ = pen;
    started_ = true;
  }

  AnsiArt out_;
  Pen pen_;
  bool started_ = false;  // no pen has been written yet: the viewer's may be any
  bool full_ = false;     // the last line written filled all 80 columns
  bool ice_ = false;
};

}  // namespace

AnsiArt AnsiArtOf(const std::vector<ColouredLine>& lines, std::string_view title, std::string_view date) {
  ArtWriter writer(lines);
  for (const ColouredLine& line : lines) writer.Write(line);
  return writer.Finish(lines.size(), title, date);
}
