// Alt-Z and Alt-Y: the last step of the undo journal undone, the next one redone, with the
// page, the cursor and the marks as they were at that point. Files written stay written.
#pragma once
#include "frame/next.h"

struct Editor;

Next UndoKey(Editor& ed);
Next RedoKey(Editor& ed);
