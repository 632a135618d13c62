// Changing the current line character by character: overwrite typing, insert mode, Del and
// Ctrl-End. The colour string is kept in step with the text, and only the changed part of
// the row is repainted.
#pragma once
#include <cstdint>

#include "frame/next.h"

struct Editor;

// The column past which typing on the last page row beeps: the end of the page is near.
constexpr int LastRowWarningColumn = 70;

void TypeChar(Editor& ed, uint8_t k);
// A character key: typed at the cursor, then counted towards the AutoSave.
Next TypeCharacterKey(Editor& ed);
// Bytes 10 and 26 are not typed: a text file would read them as a line end or the file's end.
Next RefuseUnstorableByte(Editor& ed);
// Ins: the blinking "i" on row 24, then insert mode until a key that is not a character.
Next InsertKey(Editor& ed);
Next InsertMode(Editor& ed);
Next DeleteChar(Editor& ed);
Next EraseToEnd(Editor& ed);
