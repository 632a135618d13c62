// The mouse in the edit loop: a click on the page puts the cursor there, the wheel moves the
// page three lines a notch with the cursor on its row, a drag from one line to another marks
// the block from where it began (F1) to where it is (F2) and moves the page on past the
// page's first or last row, and a click on a key reminder presses its key. Anything else
// (the message and status rows, the other buttons) is passed by.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int WheelLines = 3;

// The report in LastMouse, which it takes; CursorRow, CursorCol and CurrentLine are current.
Next MouseInput(Editor& ed);
