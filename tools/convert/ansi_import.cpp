#include "convert/ansi_import.h"

#include <algorithm>
#include <cstdint>

#include "frame/cp437.h"
#include "frame/document_store.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr int DefaultColour = 7, BrightBit = 8, BlinkBit = 16;
constexpr uint8_t FullBlock = 219, Replacement = '?';
constexpr std::size_t TabWidth = 8, PageWidth = MaxLineLength;
constexpr char Escape = '\x1b', EndOfFile = '\x1a';

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (!NextUtf8Character(text, at)) return false;
  return true;
}

bool IsBlank(uint8_t glyph) { return glyph == 0 || glyph == ' ' || glyph == 255; }

struct Cell {
  uint8_t glyph = ' ';
  uint8_t colour = DefaultColour;  // 0..15, 16 and up blinking
  uint8_t background = 0;          // 0..15
};
using Row = std::vector<Cell>;

// The pen and the canvas it draws on. The column may be one past the last, where the next
// character wraps to the next row; a cursor move first takes it back to the last column.
class Canvas {
 public:
  Canvas(std::size_t width, bool iceColours, ImportedAnsi& out) : width_(width), ice_(iceColours), out_(out) {}

  // Art wider than the page is drawn to column 80; what it draws beyond is counted.
  void Put(uint8_t glyph) {
    if (column_ >= width_) LineFeed();
    const Cell cell = Pen(glyph);
    if (column_ >= PageWidth) {
      if (!IsBlank(glyph) || cell.background != 0) ++out_.pastColumn80;
    } else {
      if (rows_.size() <= row_) rows_.resize(row_ + 1);
      Row& row = rows_[row_];
      if (row.size() <= column_) row.resize(column_ + 1);
      row[column_] = cell;
    }
    ++column_;
  }
  void CarriageReturn() { column_ = 0; }
  void LineFeed() {  // back to column 1 too, as text files of today mean it
    ToRow(row_ + 1);
    column_ = 0;
  }
  void Tab() { Forward(TabWidth - column_ % TabWidth); }
  void Up(std::size_t rows) { ToRow(row_ - std::min(row_, rows)); }
  void Down(std::size_t rows) { ToRow(row_ + rows); }
  void Back(std::size_t columns) { column_ = LastColumnAtMost(column_) - std::min(LastColumnAtMost(column_), columns); }
  void Forward(std::size_t columns) { ToColumn(LastColumnAtMost(column_) + columns); }
  void MoveTo(std::size_t row, std::size_t column) {  // both from 0
    ToRow(row);
    ToColumn(column);
  }
  void Save() { saved_ = {row_, LastColumnAtMost(column_)}; }
  void Restore() { MoveTo(saved_.first, saved_.second); }
  void ClearScreen() {
    rows_.clear();
    row_ = column_ = lowest_ = 0;
  }
  void ClearToEndOfLine() {
    if (row_ < rows_.size() && rows_[row_].size() > LastColumnAtMost(column_)) rows_[row_].resize(LastColumnAtMost(column_));
  }
  void Sgr(const std::vector<int>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const int p = parameters[i];
      if (p == 38 || p == 48) {  // 256 or 24-bit colours: their numbers are no attributes
        ++out_.otherSequences;
        if (i + 1 < parameters.size()) i += parameters[i + 1] == 5 ? 2 : parameters[i + 1] == 2 ? 4 : 0;
      } else if (p == 0) {
        foreground_ = DefaultColour, background_ = 0, bright_ = blink_ = false;
      } else if (p == 1) {
        bright_ = true;
      } else if (p == 22) {
        bright_ = false;
      } else if (p == 5 || p == 6) {
        blink_ = true;
      } else if (p == 25) {
        blink_ = false;
      } else if (p >= 30 && p <= 37) {
        foreground_ = AnsiColour[static_cast<std::size_t>(p - 30)];
      } else if (p == 39) {
        foreground_ = DefaultColour;
      } else if (p >= 90 && p <= 97) {
        foreground_ = AnsiColour[static_cast<std::size_t>(p - 90)] + BrightBit;
      } else if (p >= 40 && p <= 47) {
        background_ = AnsiColour[static_cast<std::size_t>(p - 40)];
      } else if (p >= 100 && p <= 107) {
        background_ = AnsiColour[static_cast<std::size_t>(p - 100)] + BrightBit;
      } else if (p == 49) {
        background_ = 0;
      } else {
        ++out_.otherSequences;  // reverse, underline and the like: nothing the pair holds
      }
    }
  }

  // The rows as lines of the store. The last row is left out when nothing was put on it (the
  // text ended with a line end); a line of one colour is stored as that line colour.
  void Finish() {
    std::size_t height = lowest_ + 1;
    if (height > 1 && (rows_.size() < height || rows_[height - 1].empty())) --height;
    rows_.resize(height);
    for (const Row& row : rows_) {
      std::string text, colours;
      for (const Cell& cell : row) {
        if (IsBlank(cell.glyph) && cell.background != 0) {
          text += static_cast<char>(FullBlock);
          colours += static_cast<char>(cell.background);
          ++out_.blocks;
        } else {
          text += static_cast<char>(cell.glyph == 0 ? ' ' : cell.glyph);
          colours += static_cast<char>(cell.colour);
          if (cell.background != 0 && cell.glyph != FullBlock) ++out_.backgrounds;
        }
      }
      if (text.empty()) {
        text = BlankLine;
        colours = UniformColour(UniformBase + DefaultColour);
      } else if (colours.find_first_not_of(colours[0]) == std::string::npos) {
        colours = UniformColour(UniformBase + static_cast<unsigned char>(colours[0]));
      }
      out_.lines.push_back(std::move(text));
      out_.colours.push_back(std::move(colours));
    }
  }

 private:
  Cell Pen(uint8_t glyph) const {
    int colour = foreground_ + (bright_ && foreground_ < BrightBit ? BrightBit : 0);
    int background = background_;
    if (blink_ && ice_) background |= BrightBit;
    else if (blink_) colour += BlinkBit;
    return {glyph, static_cast<uint8_t>(colour), static_cast<uint8_t>(background)};
  }
  std::size_t LastColumnAtMost(std::size_t column) const { return std::min(column, width_ - 1); }
  // As a terminal does, to the edge at most; what lies beyond is counted.
  void ToColumn(std::size_t column) {
    if (column >= width_) out_.pastTheEdge += column - (width_ - 1);
    column_ = LastColumnAtMost(column);
  }
  void ToRow(std::size_t row) {
    if (row >= MaxArtRows) out_.pastTheEdge += row - (MaxArtRows - 1);
    row_ = std::min(row, MaxArtRows - 1);
    lowest_ = std::max(lowest_, row_);
  }

  const std::size_t width_;
  const bool ice_;
  ImportedAnsi& out_;
  std::vector<Row> rows_;
  std::size_t row_ = 0, column_ = 0;
  std::size_t lowest_ = 0;  // the furthest row down the cursor has been
  std::pair<std::size_t, std::size_t> saved_;
  int foreground_ = DefaultColour, background_ = 0;
  bool bright_ = false, blink_ = false;
};

// A control sequence after ESC [: its numeric parameters (empty ones as 0) and final byte; at
// returns past it. Nothing when the text ends inside it.
struct ControlSequence {
  std::vector<int> parameters;
  bool privateOrOdd = false;
  char final = 0;
  // The first parameter as a count or a place, where 0 means 1 as well.
  std::size_t Count(std::size_t index = 0) const {
    return index < parameters.size() ? static_cast<std::size_t>(std::max(parameters[index], 1)) : 1;
  }
};
std::optional<ControlSequence> ReadControlSequence(std::string_view text, std::size_t& at) {
  ControlSequence sequence;
  int value = 0;
  bool any = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 9999);
      any = true;
    } else if (c == ';') {
      sequence.parameters.push_back(value);
      value = 0;
      any = true;
    } else if (c >= 0x40 && c <= 0x7e) {
      if (any || sequence.parameters.empty()) sequence.parameters.push_back(value);
      sequence.final = c;
      ++at;
      return sequence;
    } else {
      sequence.privateOrOdd = true;  // "?", "=" and the like: a terminal's private modes
    }
  }
  return std::nullopt;
}

// Carries out one control sequence; false for one that neither colours nor moves.
bool Perform(const ControlSequence& sequence, Canvas& canvas) {
  if (sequence.privateOrOdd) return false;
  const int first = sequence.parameters.front();
  switch (sequence.final) {
    case 'm': canvas.Sgr(sequence.parameters); return true;
    case 'A': canvas.Up(sequence.Count()); return true;
    case 'B': canvas.Down(sequence.Count()); return true;
    case 'C': canvas.Forward(sequence.Count()); return true;
    case 'D': canvas.Back(sequence.Count()); return true;
    case 'H':
    case 'f': canvas.MoveTo(sequence.Count(0) - 1, sequence.Count(1) - 1); return true;
    case 's': canvas.Save(); return true;
    case 'u': canvas.Restore(); return true;
    case 'J': if (first == 2) canvas.ClearScreen(); return first == 2;
    case 'K': if (first == 0) canvas.ClearToEndOfLine(); return first == 0;
    default: return false;
  }
}

}  // namespace

ImportedAnsi ImportAnsi(std::string_view file) {
  ImportedAnsi out;
  std::string_view text;
  out.sauce = ReadSauce(file, text);
  if (const std::size_t end = text.find(EndOfFile); end != std::string_view::npos) text = text.substr(0, end);
  const bool utf8 = IsUtf8(text);
  if (utf8 && text.starts_with(Utf8ByteOrderMark)) text.remove_prefix(Utf8ByteOrderMark.size());
  Canvas canvas(out.sauce ? static_cast<std::size_t>(out.sauce->width) : PageWidth, out.sauce && out.sauce->iceColours, out);
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == Escape) {
      ++at;
      if (at < text.size() && text[at] == '[') {
        ++at;
        const std::optional<ControlSequence> sequence = ReadControlSequence(text, at);
        if (!sequence || !Perform(*sequence, canvas)) ++out.otherSequences;
      } else {
        ++out.otherSequences;  // ESC and one byte: not a control sequence
        if (at < text.size()) ++at;
      }
    } else if (c == '\r') {
      canvas.CarriageReturn();
      ++at;
    } else if (c == '\n') {
      canvas.LineFeed();
      ++at;
    } else if (c == '\t') {
      canvas.Tab();
      ++at;
    } else if (utf8) {
      // Every character below 128 is its own code, the glyphs of 1 to 31 and 127 among them.
      const std::optional<char32_t> character = NextUtf8Character(text, at);
      const std::optional<uint8_t> code = character ? UnicodeToCp437(*character) : std::nullopt;
      if (code && FitsALine(*code)) {
        canvas.Put(*code);
      } else {
        canvas.Put(Replacement);
        ++out.replaced;
      }
    } else {
      canvas.Put(static_cast<uint8_t>(c));
      ++at;
    }
  }
  canvas.Finish();
  return out;
}
