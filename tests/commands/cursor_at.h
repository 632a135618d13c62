// Moving the cursor of a session with the cursor keys, for tests of commands that work at
// the cursor or at the block marks (marked with MarkBlock of editor_test.h).
#pragma once
#include "support/editor_test.h"  // MarkBlock
#include "support/session.h"

// The cursor to a row and column of the page, from the top of the page.
inline void CursorAt(Session& s, int row, int col) {
  s.Press({"Home"});
  for (int r = 1; r < row; ++r) s.Press({"Down"});
  for (int c = 1; c < col; ++c) s.Press({"Right"});
}
