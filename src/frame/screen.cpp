/*
 * Carries out screen operations on a grid of cells held in memory. Writing goes through Put, which
 * stores a character with its attribute at the cursor and moves the cursor on. The colours and the
 * cursor are shared by all pages, so changing the written page keeps both. Arguments out of range
 * raise an error.
 */
#include "frame/screen.h"

#include <algorithm>

#include "frame/error_number.h"

namespace {

void RequireRange(std::optional<int> value, int low, int high) {
  if (value && (*value < low || *value > high)) throw ErrorNumber{Errors::IllegalArgument};
}

uint8_t AttributeOf(int foreground, int background) {
  // Foreground 20 on background 1 gives 4 | 0x10 | 0x80 = 0x94: colour 4, blinking.
  return static_cast<uint8_t>((foreground & 0x0F) | (background << 4) | (foreground >= 16 ? 0x80 : 0));
}

}  // namespace

void Screen::SetColour(std::optional<int> foreground, std::optional<int> background, std::optional<int> border) {
  // All three are checked before the first is stored, so an error leaves none of them changed.
  RequireRange(foreground, 0, 31);
  RequireRange(background, 0, 7);
  RequireRange(border, 0, 15);
  if (foreground) foreground_ = *foreground;
  if (background) background_ = *background;
  if (border) border_ = *border;
}

void Screen::Locate(std::optional<int> row, std::optional<int> col) {
  RequireRange(row, 1, Rows);
  RequireRange(col, 1, Cols);
  if (row) cursor_.row = *row;
  if (col) cursor_.col = *col;
}

void Screen::ShowCursor(std::optional<CursorShape> shape) {
  cursor_.visible = true;
  if (shape) SetCursorShape(*shape);
}

void Screen::SetCursorShape(CursorShape shape) {
  const bool insert = shape == CursorShape::Insert;
  cursor_.start = insert ? 7 : 1;
  cursor_.stop = insert ? 1 : 7;
}

uint8_t Screen::Attribute() const { return AttributeOf(foreground_, background_); }

void Screen::Write(std::string_view text) {
  Page& page = pages_[writtenPage_];
  const uint8_t attr = Attribute();
  for (char c : text) Put(page, static_cast<uint8_t>(c), attr);
}

void Screen::WriteColoured(std::string_view text, std::string_view colours, int background) {
  RequireRange(background, 0, 7);
  background_ = background;
  Page& page = pages_[writtenPage_];
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The characters before a bad colour stay written, and the cursor stays after them.
    if (i >= colours.size()) throw ErrorNumber{Errors::IllegalArgument};
    const int colour = static_cast<uint8_t>(colours[i]);
    RequireRange(colour, 0, 31);
    foreground_ = colour;
    Put(page, static_cast<uint8_t>(text[i]), AttributeOf(colour, background));
  }
}

void Screen::Put(Page& page, uint8_t ch, uint8_t attr) {
  page[cursor_.row - 1][cursor_.col - 1] = Cell{ch, attr};
  if (++cursor_.col > Cols) {
    cursor_.col = 1;
    // The bottom row does not scroll: the cursor stays on it.
    if (cursor_.row < Rows) ++cursor_.row;
  }
}

void Screen::WriteLine(std::string_view text) {
  // Must be reckoned before Write moves the cursor. Ten characters from column 71 give 70 + 10 =
  // 80, so Write itself ends the row. An empty text in column 1 would also leave remainder 0, and
  // is excluded so that it still moves down a row.
  const bool endsOnLastColumn = !text.empty() && (cursor_.col - 1 + text.size()) % Cols == 0;
  Write(text);
  // A text that ended in column 80 has already taken the cursor to the next row.
  if (endsOnLastColumn) return;
  cursor_.col = 1;
  if (cursor_.row < Rows) ++cursor_.row;
}

void Screen::ClearScreen() {
  // Blanks take the current background with foreground 0, not the current foreground.
  const Cell blank{' ', static_cast<uint8_t>(background_ << 4)};
  for (auto& row : pages_[writtenPage_]) row.fill(blank);
  cursor_.row = 1;
  cursor_.col = 1;
}

void Screen::SetPages(int written, int shown) {
  RequireRange(written, 0, PageCount - 1);
  RequireRange(shown, 0, PageCount - 1);
  const auto needed = static_cast<std::size_t>(std::max(written, shown)) + 1;
  // Pages are only ever added, so one no longer in use keeps its contents. Growing the vector can
  // move the pages, so a reference from Shown or At must not be kept across this call.
  if (pages_.size() < needed) pages_.resize(needed);
  writtenPage_ = written;
  shownPage_ = shown;
}
