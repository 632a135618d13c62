/*
 * Copies a band of whole screen rows, with the colours and the cursor, and writes it back cell by
 * cell; Restore sets the position once, so the cells must go back in the order they were read.
 */
#include "print/saved_rows.h"

#include <string_view>

SavedRows::SavedRows(Screen& screen, int first, int last)
    : screen_(screen),
      first_(first),
      foreground_(screen.Foreground()),
      background_(screen.Background()),
      row_(screen.ScreenRow()),
      col_(screen.ScreenCol()) {
  for (int row = first; row <= last; ++row)
    for (int col = 1; col <= Screen::Cols; ++col) cells_.push_back(screen.At(row, col));
}

void SavedRows::Restore() {
  screen_.Locate(first_, 1);
  for (const Cell& cell : cells_) {
    screen_.SetColour(cell.ForegroundCode(), cell.Background());
    screen_.Write(std::string_view(reinterpret_cast<const char*>(&cell.ch), 1));
  }
  // The loop changed both, so they go back last.
  screen_.SetColour(foreground_, background_);
  screen_.Locate(row_, col_);
}
