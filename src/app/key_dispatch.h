// Handing a key to its command through the key table.
#pragma once
#include "frame/key.h"
#include "frame/next.h"

struct Editor;

// Handles the key in LastKey: takes the cursor's place and its line from the screen, then
// hands the key on through the key table.
Next DispatchKey(Editor& ed);
// The key in LastKey, with CursorRow, CursorCol and CurrentLine already taken from the screen.
Next DispatchTableKey(Editor& ed);
// A character key without a row of the key table: it is typed into the text.
bool TypesIntoText(Key key);
