// Shift-F2: the information screen, one page on the state of the editor: date and time, the
// tab ruler, the capacity, the program title, the current line with its colour codes made
// readable, and where that line will fall on the printed pages. Any key goes back to the text
// at the same place; nothing is changed.
#pragma once
#include "frame/next.h"

struct Editor;

Next InformationScreen(Editor& ed);
