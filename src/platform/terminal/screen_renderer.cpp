#include "platform/terminal/screen_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cstring>
#include <type_traits>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

// The PC's own shades of its sixteen colours as "red;green;blue": brown is not dark yellow.
const std::array<std::string, 16> PcShades = [] {
  std::array<std::string, 16> shades;
  for (std::size_t c = 0; c < shades.size(); ++c)
    shades[c] = std::to_string(PcPalette[c].red) + ";" + std::to_string(PcPalette[c].green) + ";" +
                std::to_string(PcPalette[c].blue);
  return shades;
}();
// A run of at least this many blank cells is erased (ECH) rather than written.
constexpr int ShortestErasedRun = 8;
// Unchanged cells up to this many are written again rather than jumped over.
constexpr int LongestRewrite = 4;
// Rows shown again a few lines higher or lower (a wheel notch moves three) are scrolled there
// when at least this many move, by up to this many lines.
constexpr int ShortestScrolledBand = 3;
constexpr int LongestScroll = 10;

std::string_view Glyph(uint8_t code) {
  // Each code's UTF-8 (three bytes at most for code page 437), packed: a table of strings
  // would take four times the memory.
  struct Encoded {
    std::array<char, 3> bytes;
    uint8_t size;
  };
  static const std::array<Encoded, 256> glyphs = [] {
    std::array<Encoded, 256> table{};
    for (int c = 0; c < 256; ++c) {
      std::string utf8;
      AppendUtf8(utf8, Cp437ToUnicode(static_cast<uint8_t>(c)));
      Encoded& entry = table[static_cast<std::size_t>(c)];
      entry.size = static_cast<uint8_t>(utf8.copy(entry.bytes.data(), entry.bytes.size()));
    }
    return table;
  }();
  const Encoded& entry = glyphs[code];
  return {entry.bytes.data(), entry.size};
}

// Rows compared as the bytes of their cells, every bit of which means something: one memcmp
// rather than a loop over 80 cells, for every row of every frame.
static_assert(std::has_unique_object_representations_v<Cell>);
bool SameRow(const std::array<Cell, Screen::Cols>& a, const std::array<Cell, Screen::Cols>& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Shows as an empty cell: only its background and blink matter.
bool IsBlank(Cell cell) { return cell.ch == ' ' || cell.ch == 0 || cell.ch == 255; }

bool LooksSame(Cell a, Cell b) {
  if (a == b) return true;
  return IsBlank(a) && IsBlank(b) && a.Background() == b.Background() && a.Blinking() == b.Blinking();
}

// Start 1 stop 7 is the full block of the normal shape; the insert shape (7, 1) and the thin
// shapes show as an underline.
bool IsBlockShape(const Cursor& cursor) { return cursor.start <= cursor.stop && cursor.stop - cursor.start >= 3; }

std::string Csi(int n, char final) { return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + final; }

std::string CursorPosition(int row, int col) {
  if (row == 0 && col == 0) return "\x1b[H";
  if (col == 0) return "\x1b[" + std::to_string(row + 1) + "H";
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

void Shortest(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

ScreenRenderer::ScreenRenderer(ColourDepth colours, CursorShapes cursorShapes, bool backgroundErase)
    : colours_(colours), cursorShapes_(cursorShapes), backgroundErase_(backgroundErase) {}

void ScreenRenderer::UseColours(ColourDepth colours) {
  if (colours == colours_) return;
  colours_ = colours;
  Invalidate();
}

void ScreenRenderer::Invalidate() {
  shown_.reset();
  noticeShown_ = false;
  pen_.reset();
  at_.reset();
  look_.reset();
  drawnCursor_.reset();
}

std::string ScreenRenderer::Render(const TerminalFrame& frame, TerminalSize size) {
  std::string out;
  if (size != size_) {
    Invalidate();
    size_ = size;
  }
  if (!ShowsScreen(size)) {
    if (!noticeShown_) ShowSmallNotice(out);
    return out;
  }
  cursorTarget_.reset();
  const bool drawn = cursorShapes_ == CursorShapes::DrawnInCells;
  if (CursorShown(frame.cursor) && !drawn) cursorTarget_ = Position{frame.cursor.row - 1, frame.cursor.col - 1};
  saved_.reset();
  if (!shown_) {
    Repaint(frame, out);
    FinishFrame(frame, out);
  } else if (CanStepToCursor(frame)) {
    // Writing the unchanged cells up to the cursor's place (a typed blank) lets the way back
    // be a restore that brings the colours too, but costs their glyphs: whichever is shorter.
    ScreenRenderer skipping = *this;
    std::string skipped = out;
    skipping.DrawChanges(frame, skipped);
    StepToCursor(frame, out);
    DrawChanges(frame, out);
    if (skipped.size() < out.size()) {
      *this = std::move(skipping);
      out = std::move(skipped);
    }
  } else {
    DrawChanges(frame, out);
  }
  shown_ = frame;
  noticeShown_ = false;
  return out;
}

bool ScreenRenderer::CanStepToCursor(const TerminalFrame& frame) const {
  if (!at_ || !cursorTarget_ || at_->row != cursorTarget_->row) return false;
  const int from = at_->col, to = cursorTarget_->col;
  if (to <= from || to - from > LongestRewrite) return false;
  const auto r = static_cast<std::size_t>(at_->row);
  for (int col = from; col < to; ++col) {
    const auto c = static_cast<std::size_t>(col);
    if (!LooksSame(frame.cells[r][c], shown_->cells[r][c]) || !Fits(frame.cells[r][c])) return false;
  }
  return true;
}

void ScreenRenderer::StepToCursor(const TerminalFrame& frame, std::string& out) {
  const auto& cells = frame.cells[static_cast<std::size_t>(at_->row)];
  for (int col = at_->col; col < cursorTarget_->col; ++col) out += Glyph(cells[static_cast<std::size_t>(col)].ch);
  at_ = cursorTarget_;
}

void ScreenRenderer::DrawChanges(const TerminalFrame& frame, std::string& out) {
  if (frame.border != shown_->border) PaintBorder(BorderPen(frame.border), out);
  std::array<const Row*, Screen::Rows> before;
  for (std::size_t r = 0; r < before.size(); ++r) before[r] = &shown_->cells[r];
  ChangedRows changed{};
  for (std::size_t r = 0; r < static_cast<std::size_t>(ShownRows(size_)); ++r)
    changed[r] = !SameRow(frame.cells[r], shown_->cells[r]);
  // A cursor drawn in the cells would move with the text.
  if (cursorShapes_ != CursorShapes::DrawnInCells)
    if (const auto band = ShiftedBand(frame, changed)) Scroll(*band, BorderPen(frame.border), before, out);
  for (int row = 0; row < ShownRows(size_); ++row) {
    const auto r = static_cast<std::size_t>(row);
    // A scrolled row is compared with what the scroll brought to it.
    const bool scrolled = before[r] != &shown_->cells[r];
    if (scrolled ? !before[r] || !SameRow(frame.cells[r], *before[r]) : changed[r]) DrawRow(row, frame.cells[r], before[r], out);
  }
  FinishFrame(frame, out);
}

void ScreenRenderer::FinishFrame(const TerminalFrame& frame, std::string& out) {
  if (cursorShapes_ == CursorShapes::DrawnInCells) DrawCursorCells(frame, !out.empty(), out);
  PlaceCursor(frame.cursor, out);
}

// The longest run of rows that show what the row a few lines below (or above) showed before:
// the page moved on (or back) by those lines. Looked for only where enough rows changed, so
// that a typed key costs no search.
std::optional<ScreenRenderer::Band> ScreenRenderer::ShiftedBand(const TerminalFrame& frame, const ChangedRows& changed) const {
  const int rows = ShownRows(size_);
  auto row = [](const TerminalFrame& f, int r) -> const Row& { return f.cells[static_cast<std::size_t>(r)]; };
  if (std::count(changed.begin(), changed.end(), true) < ShortestScrolledBand) return std::nullopt;
  std::optional<Band> best;
  for (int lines = 1; lines <= LongestScroll; ++lines) {
    for (const int shift : {lines, -lines}) {
      auto moved = [&](int r) {
        const int from = r + shift;
        return from >= 0 && from < rows && changed[static_cast<std::size_t>(r)] && SameRow(row(frame, r), row(*shown_, from));
      };
      for (int start = 0; start < rows;) {
        int end = start;
        while (end < rows && moved(end)) ++end;
        const int count = end - start;
        if (count >= ShortestScrolledBand && (!best || count > best->moved)) {
          // The band holds the rows the text moves over: those it comes from too.
          best = shift > 0 ? Band{start, end - 1 + shift, shift, count} : Band{start + shift, end - 1, shift, count};
        }
        start = std::max(end, start + 1);
      }
    }
  }
  return best;
}

// Scrolls rows first..last (from 0) by the band's lines inside a scrolling region: the text
// comes in at one end of it, and the rows the scroll empties are drawn in full afterwards,
// since terminals differ in the colour they erase them with.
void ScreenRenderer::Scroll(Band band, Pen border, std::array<const Row*, Screen::Rows>& before, std::string& out) {
  out += "\x1b[" + std::to_string(band.first + 1) + ";" + std::to_string(band.last + 1) + "r";
  at_.reset();  // setting the region moves the cursor, so it is placed afresh
  const auto lines = static_cast<std::size_t>(std::abs(band.shift));
  if (band.shift > 0) {
    MoveTo({band.last, 0}, nullptr, out);
    out.append(lines, '\n');
  } else {
    MoveTo({band.first, 0}, nullptr, out);
    for (std::size_t n = 0; n < lines; ++n) out += "\x1bM";
  }
  out += "\x1b[r";
  at_.reset();
  for (int row = band.first; row <= band.last; ++row) {
    const int from = row + band.shift;
    const bool emptied = from < band.first || from > band.last;
    before[static_cast<std::size_t>(row)] = emptied ? nullptr : &shown_->cells[static_cast<std::size_t>(from)];
    if (emptied && size_.cols > Screen::Cols) EraseToEnd({row, Screen::Cols}, border, "\x1b[K", out);
  }
}

void ScreenRenderer::Repaint(const TerminalFrame& frame, std::string& out) {
  const Pen border = BorderPen(frame.border);
  SetPen(border, out);
  out += "\x1b[2J";  // the whole terminal in the border colour (where erasing takes it)
  // What the erase leaves behind, so that cells already blank in that colour are skipped; a
  // bright border is a colour no cell can have.
  Row cleared;
  cleared.fill(Cell{' ', static_cast<uint8_t>(border.bg << 4)});
  const Row* before = border.bg < 8 && backgroundErase_ ? &cleared : nullptr;
  for (int row = 0; row < ShownRows(size_); ++row) DrawRow(row, frame.cells[static_cast<std::size_t>(row)], before, out);
  if (!backgroundErase_) PaintBorder(border, out);
}

void ScreenRenderer::DrawRow(int row, const Row& cells, const Row* before, std::string& out) {
  auto changed = [&](int col) {
    const auto c = static_cast<std::size_t>(col);
    return !before || !LooksSame((*before)[c], cells[c]);
  };
  for (int col = 0; col < Screen::Cols;) {
    // Unchanged cells are passed over eight at a time (a row of text changes in a cell or two).
    if (before)
      while (col + 8 <= Screen::Cols && std::memcmp(&cells[static_cast<std::size_t>(col)], &(*before)[static_cast<std::size_t>(col)], 8 * sizeof(Cell)) == 0)
        col += 8;
    if (col == Screen::Cols) break;
    const Cell cell = cells[static_cast<std::size_t>(col)];
    if (!changed(col)) {
      ++col;
      continue;
    }
    if (IsBlank(cell)) {
      // Blank cells alike up to the last one that changed: erase them in one go when that pays.
      int end = col, lastChanged = col;
      for (; end < Screen::Cols && LooksSame(cells[static_cast<std::size_t>(end)], cell); ++end)
        if (changed(end)) lastChanged = end;
      if (backgroundErase_ && lastChanged - col + 1 >= ShortestErasedRun) {
        MoveTo({row, col}, &cells, out);
        if (!Fits(cell)) SetPen(PenOf(cell), out);
        out += Csi(lastChanged - col + 1, 'X');
        col = lastChanged + 1;
        continue;
      }
    }
    MoveTo({row, col}, &cells, out);
    PutCell(row, col, cell, out);
    ++col;
  }
}

void ScreenRenderer::MoveTo(Position to, const Row* cells, std::string& out) {
  if (at_ == to) return;
  // Leaving the cursor's final place for another row: saving it (DECSC, which keeps the
  // colours too) makes the way back two bytes.
  if (cursorTarget_ && at_ == cursorTarget_ && to.row != cursorTarget_->row && !saved_) {
    out += "\x1b" "7";
    saved_ = Saved{*cursorTarget_, pen_};
  }
  std::string best = CursorPosition(to.row, to.col);
  if (at_) {
    const Position from = *at_;
    if (from.row == to.row) {
      if (to.col == 0) Shortest(best, "\r");
      if (to.col < from.col) Shortest(best, Csi(from.col - to.col, 'D'));
      if (to.col > from.col) Shortest(best, Csi(to.col - from.col, 'C'));
      // Writing the cells in between again is often shorter than any jump.
      if (cells && to.col > from.col && to.col - from.col <= LongestRewrite && from.col < Screen::Cols) {
        std::string again;
        bool fits = true;
        for (int col = from.col; col < to.col && fits; ++col) {
          const Cell cell = (*cells)[static_cast<std::size_t>(col)];
          fits = Fits(cell);
          again += Glyph(cell.ch);
        }
        if (fits) Shortest(best, std::move(again));
      }
    } else if (to.col == 0 && to.row == from.row + 1) {
      Shortest(best, "\r\n");
    } else if (to.col == from.col) {
      Shortest(best, to.row > from.row ? Csi(to.row - from.row, 'B') : Csi(from.row - to.row, 'A'));
    }
  }
  out += best;
  at_ = to;
}

ScreenRenderer::Pen ScreenRenderer::PenOf(Cell cell) const {
  const uint8_t fg = cell.Foreground();
  return {fg, cell.Background(), cell.Blinking()};
}

ScreenRenderer::Pen ScreenRenderer::BorderPen(int border) const {
  const auto bg = static_cast<uint8_t>(colours_ == ColourDepth::Eight ? border & 7 : border);
  return {7, bg, false};
}

bool ScreenRenderer::Fits(Cell cell) const {
  if (!pen_) return false;
  if (IsBlank(cell)) return pen_->bg == cell.Background() && pen_->blink == cell.Blinking() && !pen_->underline;
  return *pen_ == PenOf(cell);
}

void ScreenRenderer::SetPen(Pen pen, std::string& out) {
  if (pen_ == pen) return;
  std::string codes;
  auto add = [&codes](const std::string& code) {
    if (!codes.empty()) codes += ';';
    codes += code;
  };
  auto addNumber = [&add](int code) { add(std::to_string(code)); };
  const bool full = !pen_;
  if (full) addNumber(0);  // the terminal's own defaults are unknown: start from a reset
  const bool newForeground = full || pen_->fg != pen.fg, newBackground = full || pen_->bg != pen.bg;
  if (colours_ == ColourDepth::TrueColour) {
    if (newForeground) add("38;2;" + PcShades[pen.fg]);
    if (newBackground) add("48;2;" + PcShades[pen.bg]);
  } else {
    if (colours_ == ColourDepth::Sixteen) {
      if (newForeground) addNumber(pen.fg < 8 ? 30 + AnsiColour[pen.fg] : 90 + AnsiColour[pen.fg - 8]);
    } else {
      // Eight colours: the bright half is the base colour in bold.
      const bool bright = pen.fg >= 8;
      if (full ? bright : bright != (pen_->fg >= 8)) addNumber(bright ? 1 : 22);
      if (full || (pen_->fg & 7) != (pen.fg & 7)) addNumber(30 + AnsiColour[pen.fg & 7]);
    }
    if (newBackground) addNumber(pen.bg < 8 ? 40 + AnsiColour[pen.bg] : 100 + AnsiColour[pen.bg - 8]);
  }
  if (full ? pen.blink : pen.blink != pen_->blink) addNumber(pen.blink ? 5 : 25);
  if (full ? pen.underline : pen.underline != pen_->underline) addNumber(pen.underline ? 4 : 24);
  out += "\x1b[" + codes + "m";
  pen_ = pen;
}

void ScreenRenderer::PutCell(int row, int col, Cell cell, std::string& out, std::optional<Pen> pen) {
  if (pen) SetPen(*pen, out);
  else if (!Fits(cell)) SetPen(PenOf(cell), out);
  out += Glyph(cell.ch);
  // After the last column the cursor stays put on an 80-column terminal, so its place is unknown.
  if (col + 1 < size_.cols) at_ = Position{row, col + 1};
  else at_.reset();
}

void ScreenRenderer::PaintBorder(Pen pen, std::string& out) {
  if (size_.cols > Screen::Cols) {
    for (int row = 0; row < ShownRows(size_); ++row) EraseToEnd({row, Screen::Cols}, pen, "\x1b[K", out);
  }
  if (size_.rows > Screen::Rows) {
    if (backgroundErase_) EraseToEnd({Screen::Rows, 0}, pen, "\x1b[J", out);
    else
      for (int row = Screen::Rows; row < size_.rows; ++row) EraseToEnd({row, 0}, pen, "", out);
  }
}

// Where erased cells keep the terminal's own background, blanks are written in their place.
void ScreenRenderer::EraseToEnd(Position from, Pen pen, std::string_view erase, std::string& out) {
  MoveTo(from, nullptr, out);
  SetPen(pen, out);
  if (backgroundErase_) {
    out += erase;
    return;
  }
  out.append(static_cast<std::size_t>(size_.cols - from.col), ' ');
  at_.reset();  // after the last column: see PutCell
}

bool ScreenRenderer::CursorShown(const Cursor& cursor) const { return cursor.visible && cursor.row <= ShownRows(size_); }

// Drawn again whenever anything was written, which may have covered the cursor's cell.
void ScreenRenderer::DrawCursorCells(const TerminalFrame& frame, bool rowsChanged, std::string& out) {
  std::optional<Position> at;
  if (CursorShown(frame.cursor)) at = Position{frame.cursor.row - 1, frame.cursor.col - 1};
  const bool block = IsBlockShape(frame.cursor);
  if (!rowsChanged && at == drawnCursor_ && block == drawnBlock_) return;
  auto cellAt = [](const TerminalFrame& f, Position p) {
    return f.cells[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)];
  };
  // The cell the cursor left is written as it is, unless it changed and so has just been.
  if (drawnCursor_ && drawnCursor_ != at && shown_ && LooksSame(cellAt(frame, *drawnCursor_), cellAt(*shown_, *drawnCursor_))) {
    MoveTo(*drawnCursor_, nullptr, out);
    PutCell(drawnCursor_->row, drawnCursor_->col, cellAt(frame, *drawnCursor_), out);
  }
  if (at) {
    const Cell cell = cellAt(frame, *at);
    Pen pen = PenOf(cell);
    if (block) pen = Pen{pen.bg, static_cast<uint8_t>(colours_ == ColourDepth::Eight ? pen.fg & 7 : pen.fg), pen.blink};
    pen.underline = !block;
    MoveTo(*at, nullptr, out);
    PutCell(at->row, at->col, cell, out, pen);
  }
  drawnCursor_ = at;
  drawnBlock_ = block;
}

void ScreenRenderer::PlaceCursor(const Cursor& cursor, std::string& out) {
  if (cursorShapes_ == CursorShapes::DrawnInCells) {
    if (!look_ || look_->visible) out += "\x1b[?25l";  // the cursor is in the cells
    look_ = CursorLook{false, true};
    return;
  }
  const bool visible = CursorShown(cursor);
  if (visible) {
    const Position to{cursor.row - 1, cursor.col - 1};
    if (saved_ && saved_->at == to && at_ != to) {
      out += "\x1b" "8";
      at_ = to;
      pen_ = saved_->pen;
    } else {
      MoveTo(to, nullptr, out);
    }
  }
  // Only now, after any DECRC: some terminals (kitty) save the cursor's shape with DECSC and
  // restore it with DECRC.
  const CursorLook look{visible, IsBlockShape(cursor)};
  if (!look_ || look_->block != look.block) {
    switch (cursorShapes_) {
      case CursorShapes::Decscusr: out += look.block ? "\x1b[1 q" : "\x1b[3 q"; break;
      case CursorShapes::DrawnInCells: break;
      case CursorShapes::LinuxConsole: out += look.block ? "\x1b[?6c" : "\x1b[?2c"; break;
    }
  }
  if (!look_ || look_->visible != look.visible) out += look.visible ? "\x1b[?25h" : "\x1b[?25l";
  look_ = look;
}

void ScreenRenderer::ShowSmallNotice(std::string& out) {
  Invalidate();
  std::string notice = "Quillbright needs at least 80x24; this terminal is " + std::to_string(size_.cols) + "x" +
                       std::to_string(size_.rows) + ".";
  if (notice.size() >= static_cast<std::size_t>(size_.cols)) notice.resize(static_cast<std::size_t>(std::max(size_.cols - 1, 0)));
  out += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + notice;
  noticeShown_ = true;
}
