// Handing a key to its command through the key table.
#pragma once
#include "frame/next.h"

struct Editor;

// The key in LastKey, with CursorRow, CursorCol and CurrentLine already taken from the screen.
Next DispatchTableKey(Editor& ed);
