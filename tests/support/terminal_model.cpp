/*
 * Plays the part of a terminal, so that a test can check what the bytes written to it would show.
 * Feed splits the bytes into glyphs and escape sequences, which change the grid, the cursor, the
 * pen and the scroll region. Differs then works out from a frame how each cell should look and
 * describes the first mismatch, or returns an empty string. Rows and columns are counted from 0
 * here but from 1 in sequences, frame cursors and messages. Nothing is carried over between calls
 * of Feed, so each needs whole sequences and whole UTF-8 characters.
 */
#include "support/terminal_model.h"

#include <algorithm>
#include <cstdlib>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

// With eight colours the intensity bit is dropped (12 becomes 4) and Differs expects bold instead;
// otherwise 12 gives 90 + AnsiColour[4].
int ForegroundCode(int colour, ColourDepth colours) {
  if (colours == ColourDepth::Eight) return 30 + AnsiColour[static_cast<std::size_t>(colour & 7)];
  return colour < 8 ? 30 + AnsiColour[static_cast<std::size_t>(colour)] : 90 + AnsiColour[static_cast<std::size_t>(colour - 8)];
}

// Takes no colour depth, so for eight colours Differs masks the border and the block cursor's
// colour to 0 to 7 beforehand.
int BackgroundCode(int colour) {
  return colour < 8 ? 40 + AnsiColour[static_cast<std::size_t>(colour)] : 100 + AnsiColour[static_cast<std::size_t>(colour - 8)];
}

// These codes leave no ink, so Differs expects a space for them.
bool IsBlank(Cell cell) { return cell.ch == ' ' || cell.ch == 0 || cell.ch == 255; }

std::string Describe(const TerminalModel::Shown& shown) {
  return "'" + shown.glyph + "' fg " + std::to_string(shown.fg) + " bg " + std::to_string(shown.bg) +
         (shown.bold ? " bold" : "") + (shown.blink ? " blink" : "") + (shown.underline ? " underline" : "");
}

}  // namespace

TerminalModel::TerminalModel(TerminalSize size, bool backgroundErase)
    : size_(size),
      backgroundErase_(backgroundErase),
      cells_(static_cast<std::size_t>(size.rows), std::vector<Shown>(static_cast<std::size_t>(size.cols))),
      bottom_(size.rows - 1) {}

const TerminalModel::Shown& TerminalModel::At(int row, int col) const {
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TerminalModel::Feed(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~')) ++end;
      // For ESC [ 2 ; 5 H this passes "2;5" and 'H', which puts the cursor at row_ 1, col_ 4.
      Control(bytes.substr(i + 2, end - i - 2), bytes[end]);
      i = end + 1;
    } else if (c == 0x1b) {
      const char what = bytes[i + 1];
      // ESC 7 keeps the pen along with the position, and ESC 8 brings both back.
      if (what == '7') saved_ = {row_, col_, pen_};
      if (what == '8') std::tie(row_, col_, pen_) = saved_;
      if (what == 'M') ReverseIndex();
      i += 2;
    } else if (c == '\r') {
      col_ = 0, ++i;
    } else if (c == '\n') {
      LineFeed(), ++i;
    } else if (c == '\a') {
      ++i;
    } else {
      // The lead byte tells the length of a UTF-8 character: 0xE2, for instance, starts one of
      // three bytes.
      const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      Put(bytes.substr(i, length));
      i += length;
    }
  }
}

// Autowrap is off: a glyph in the last column leaves the cursor there.
void TerminalModel::Put(const std::string& glyph) {
  Shown& cell = cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)];
  cell = pen_;
  cell.glyph = glyph;
  col_ = std::min(col_ + 1, size_.cols - 1);
}

// Clears columns from `from` up to but not including `to`. Erased cells lose their attributes and
// take at most the pen's background, and that only on a terminal with background erase.
void TerminalModel::Erase(int row, int from, int to) {
  for (int col = std::max(from, 0); col < to && col < size_.cols; ++col) {
    Shown& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    cell = Shown{};
    if (backgroundErase_) cell.bg = pen_.bg;
  }
}

void TerminalModel::Scroll(int lines) {
  auto rows = cells_.begin();
  for (int n = 0; n < std::abs(lines); ++n) {
    // The row pushed out at one end is rotated to the other and then cleared. With a region of
    // rows 2 to 5, row 3 moves to 2, and the old row 2 lands on 5 and is erased; rows outside the
    // region stay.
    if (lines > 0) std::rotate(rows + top_, rows + top_ + 1, rows + bottom_ + 1);
    else std::rotate(rows + top_, rows + bottom_, rows + bottom_ + 1);
    Erase(lines > 0 ? bottom_ : top_, 0, size_.cols);
  }
}

void TerminalModel::LineFeed() {
  // Only the region's last row scrolls. Below the region the cursor moves down and stops at the
  // screen's last row; the column is kept.
  if (row_ == bottom_) Scroll(1);
  else row_ = std::min(row_ + 1, size_.rows - 1);
}

void TerminalModel::ReverseIndex() {
  if (row_ == top_) Scroll(-1);
  else row_ = std::max(row_ - 1, 0);
}

void TerminalModel::PrivateMode(const std::string& parameters, char final) {
  // The + 1 skips the question mark.
  const int mode = std::atoi(parameters.c_str() + 1);
  if (mode == 25) cursorVisible_ = final == 'h';
  // A count and not a flag, so an end without a beginning also leaves it off zero.
  if (mode == 2026) openUpdates_ += final == 'h' ? 1 : -1;
}

void TerminalModel::Control(const std::string& parameters, char final) {
  if (parameters.starts_with("?")) return PrivateMode(parameters, final);
  if (parameters.ends_with(" ")) return;  // cursor shapes
  std::vector<int> n;
  // The <= makes an empty string yield a single 0, so n[0] exists, and "5;" yields 5 and 0.
  for (std::size_t at = 0; at <= parameters.size();) {
    const std::size_t semicolon = std::min(parameters.find(';', at), parameters.size());
    n.push_back(std::atoi(parameters.substr(at, semicolon - at).c_str()));
    at = semicolon + 1;
  }
  // A count or position that is missing or 0 means 1. J and m read n itself, because 0 has a
  // meaning of its own there.
  const int first = std::max(n[0], 1);
  switch (final) {
    case 'H': row_ = first - 1, col_ = n.size() > 1 ? std::max(n[1], 1) - 1 : 0; break;
    case 'A': row_ = std::max(row_ - first, 0); break;
    case 'B': row_ = std::min(row_ + first, size_.rows - 1); break;
    case 'C': col_ = std::min(col_ + first, size_.cols - 1); break;
    case 'D': col_ = std::max(col_ - first, 0); break;
    case 'X': Erase(row_, col_, col_ + first); break;
    case 'K': Erase(row_, col_, size_.cols); break;
    case 'J':
      // With 2 the whole screen goes; otherwise the cursor's row from col_ on, and the rows below
      // it entirely.
      for (int row = n[0] == 2 ? 0 : row_; row < size_.rows; ++row) Erase(row, row == row_ && n[0] != 2 ? col_ : 0, size_.cols);
      break;
    case 'S': Scroll(first); break;
    case 'T': Scroll(-first); break;
    case 'r':
      // "3;20" gives top_ 2 and bottom_ 19, both inside the region; without a bottom it reaches
      // the last row. The cursor goes home.
      top_ = first - 1, bottom_ = n.size() > 1 && n[1] > 0 ? n[1] - 1 : size_.rows - 1, row_ = col_ = 0;
      break;
    case 'm':
      // Codes apply in turn, so "0;1" resets the pen and then sets bold.
      for (int code : n) {
        if (code == 0) pen_ = Shown{};
        if (code == 1 || code == 22) pen_.bold = code == 1;
        if (code == 4 || code == 24) pen_.underline = code == 4;
        if (code == 5 || code == 25) pen_.blink = code == 5;
        if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) pen_.fg = code;
        if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) pen_.bg = code;
        if (code == 39) pen_.fg = DefaultColour;
        if (code == 49) pen_.bg = DefaultColour;
      }
      break;
  }
}

std::string TerminalModel::Differs(const TerminalFrame& frame, ColourDepth colours, CursorShapes shapes) const {
  const int shownRows = ShownRows(size_);
  const Cursor& cursor = frame.cursor;
  // A cursor below the rows that are shown counts as hidden.
  const bool cursorShown = cursor.visible && cursor.row <= shownRows;
  const bool drawn = shapes == CursorShapes::DrawnInCells;
  const int border = colours == ColourDepth::Eight ? frame.border & 7 : frame.border;
  for (int row = 0; row < size_.rows; ++row)
    for (int col = 0; col < size_.cols; ++col) {
      const Shown& shown = At(row, col);
      const std::string where = "row " + std::to_string(row + 1) + " col " + std::to_string(col + 1) + ": ";
      // Cells outside the editor's screen must be spaces on the border colour; their foreground is
      // not compared.
      if (row >= shownRows || col >= Screen::Cols) {
        if (shown.bg != BackgroundCode(border) || shown.glyph != " ") return where + "margin shows " + Describe(shown);
        continue;
      }
      const Cell cell = frame.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      Shown wanted;
      wanted.fg = ForegroundCode(cell.Foreground(), colours);
      wanted.bg = BackgroundCode(cell.Background());
      wanted.bold = colours == ColourDepth::Eight && cell.Foreground() >= 8;
      wanted.blink = cell.Blinking();
      const bool blank = IsBlank(cell);
      wanted.glyph.clear();
      AppendUtf8(wanted.glyph, Cp437ToUnicode(cell.ch));
      if (blank) wanted.glyph = " ";
      // A blank looks the same in any foreground, so the program need not set one for it.
      bool compareForeground = !blank;
      if (drawn && cursorShown && row == cursor.row - 1 && col == cursor.col - 1) {
        // Four scan lines or more make a block: 0 to 7 is one, while 6 to 7 is an underline.
        const bool block = cursor.start <= cursor.stop && cursor.stop - cursor.start >= 3;
        if (block) {
          // A block swaps the cell's two colours. Bold stood for the bright foreground, which is
          // now the background, so it goes.
          wanted.bg = BackgroundCode(colours == ColourDepth::Eight ? cell.Foreground() & 7 : cell.Foreground());
          wanted.fg = ForegroundCode(cell.Background(), colours);
          wanted.bold = false;
        }
        wanted.underline = !block;
        // The drawn cursor shows on a blank too, so here the foreground does matter.
        compareForeground = true;
      }
      const bool same = shown.glyph == wanted.glyph && shown.bg == wanted.bg && shown.blink == wanted.blink &&
                        shown.underline == wanted.underline &&
                        (!compareForeground || (shown.fg == wanted.fg && shown.bold == wanted.bold));
      if (!same) return where + "shows " + Describe(shown) + ", not " + Describe(wanted);
    }
  // A cursor drawn in cells, or none at all, requires the terminal's own to be hidden; otherwise
  // it must be visible in exactly the frame's place.
  if (drawn || !cursorShown) {
    if (cursorVisible_) return "the terminal's cursor is shown";
  } else if (!cursorVisible_ || row_ != cursor.row - 1 || col_ != cursor.col - 1) {
    return "the cursor is at row " + std::to_string(row_ + 1) + " col " + std::to_string(col_ + 1) +
           (cursorVisible_ ? "" : " hidden") + ", not " + std::to_string(cursor.row) + "," + std::to_string(cursor.col);
  }
  if (openUpdates_ != 0) return "a synchronized update is left open";
  return "";
}
