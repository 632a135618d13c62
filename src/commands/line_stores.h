// The one-line stores: the line store (Shift-F4 keeps the current line, Shift-F5 puts it
// over the current line), the preset line (Alt-F7 writes it over the top page line) and the
// character store (Alt-F8 keeps the character at the cursor, Alt-F9 types it).
#pragma once
#include "frame/next.h"

struct Editor;

Next CopyToLineStore(Editor& ed);
// Shift-F5: the current line becomes the stored one (a stored text longer than a line, as
// the customisation file can give, is cut to 80), its row is repainted and the cursor goes
// to the start of the next row; on the last page row to the start of the same row.
Next PutLineStore(Editor& ed);
Next WritePresetLine(Editor& ed);
Next CopyToCharStore(Editor& ed);
Next TypeCharStore(Editor& ed);
