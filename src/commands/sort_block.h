// Alt-F3: sorting the marked lines, or the whole document, into ascending order of a key
// stretch of columns. Colour strings move with their lines; lines with equal keys keep
// their order, and a line too short for the key never moves, nor does any line cross it.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int SortColumnRecord = 133, SortLengthRecord = 134;

// A key column below 1 or a negative key length raises error 5 at the first pair of lines
// long enough for the key, before any line has moved.
Next SortBlock(Editor& ed);
