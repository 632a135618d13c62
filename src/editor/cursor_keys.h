// The cursor keys of the page: arrows, Home, End, Enter, Esc and Backspace. They move the
// cursor within rows 1..21 and columns 1..80 and change nothing in the document.
#pragma once
#include "frame/next.h"

struct Editor;

// The cursor to a page cell, held within rows 1..21 and columns 1..80 (a mouse click).
Next CursorTo(Editor& ed, int row, int col);
Next CursorUp(Editor& ed);
Next CursorDown(Editor& ed);
Next CursorLeft(Editor& ed);
Next CursorRight(Editor& ed);
// End: just past the last character of the line, at most column 80.
Next CursorToLineEnd(Editor& ed);
Next CursorHome(Editor& ed);
// Enter: column 1 of the next row; on the last row the cursor stays on it.
Next CursorToNextRow(Editor& ed);
// Esc: column 1 of the same row.
Next CursorToRowStart(Editor& ed);
// Backspace moves left, as the Left key does.
Next CursorBack(Editor& ed);
// Ctrl-L: nothing at all.
Next IgnoreKey(Editor& ed);
