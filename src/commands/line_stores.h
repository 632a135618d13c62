// The one-line stores: the line store (Shift-F4 keeps the current line), the preset line
// (Alt-F7 writes it over the top page line) and the character store (Alt-F8 keeps the
// character at the cursor, Alt-F9 types it).
#pragma once
#include "frame/next.h"

struct Editor;

Next CopyToLineStore(Editor& ed);
Next WritePresetLine(Editor& ed);
Next CopyToCharStore(Editor& ed);
Next TypeCharStore(Editor& ed);
