// Alt-A adds up the figures of the marked column stretch; Alt-X, Alt-Q and Alt-S multiply,
// divide or subtract the figure at the F1 mark and the figure at the F2 mark. The result
// stands on the message row and goes into the line store, for Shift-F5 to put into the text.
#pragma once
#include "frame/next.h"

struct Editor;

// The widest column stretch that Alt-A adds up.
constexpr int WidestFigureColumn = 8;

// Alt-A. A stretch wider than 8 columns, or one whose F2 column stands left of its F1
// column, is not added up: nothing happens and the marks stay.
Next AddBlockColumn(Editor& ed);
// Alt-X, Alt-Q and Alt-S, told apart by ScanCode. Division by zero raises error 11, a result
// too large to hold error 6; the line store and the marks are then left as they were.
Next CalculateMarkedFigures(Editor& ed);
