// Moving the cursor of a session with the cursor keys, for tests of commands that work at
// the cursor or at the block marks.
#pragma once
#include "support/session.h"

// The cursor to a row and column of the page, from the top of the page.
inline void CursorAt(Session& s, int row, int col) {
  s.Press({"Home"});
  for (int r = 1; r < row; ++r) s.Press({"Down"});
  for (int c = 1; c < col; ++c) s.Press({"Right"});
}

// F1 at one place of the page and F2 at another.
inline void MarkBlock(Session& s, int startRow, int startCol, int endRow, int endCol) {
  CursorAt(s, startRow, startCol);
  s.Press({"F1"});
  CursorAt(s, endRow, endCol);
  s.Press({"F2"});
}
