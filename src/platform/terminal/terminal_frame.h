// One picture for the terminal: the editor's shown page, its cursor and border colour, plus
// anything the back end draws over them on its own account (the pending-prefix notice).
#pragma once
#include <string_view>

#include "frame/screen.h"

struct TerminalSize {
  int rows = Screen::Rows, cols = Screen::Cols;
  friend bool operator==(TerminalSize, TerminalSize) = default;
};

// A terminal of 24 rows shows the screen without its last row; a smaller one shows none of it.
constexpr int FewestRows = Screen::Rows - 1;
inline bool ShowsScreen(TerminalSize size) { return size.rows >= FewestRows && size.cols >= Screen::Cols; }
inline int ShownRows(TerminalSize size) { return size.rows >= Screen::Rows ? Screen::Rows : FewestRows; }

struct TerminalFrame {
  Screen::Page cells{};
  Cursor cursor;
  int border = 0;
};

TerminalFrame FrameOf(const Screen& screen);

// Writes `text` (code page 437) over row `row` (from 1), the rest of the row blank in `attr`,
// and puts the cursor just after the text.
void OverlayRow(TerminalFrame& frame, int row, std::string_view text, uint8_t attr);
