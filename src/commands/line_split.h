// Alt-B splits the current line at the cursor; Alt-U puts the line last deleted with F4 back
// below the current one. Both make room with the inner form of the line insertion, so a
// full document says "INSERT:NO ROOM" and changes nothing.
#pragma once
#include "frame/next.h"

struct Editor;

// Alt-B: the text from the cursor column on goes to a new line below, with its colours; a
// uniform line gives both halves its colour. At least one character must stay and three
// must move, or nothing happens. On the last page row the page moves on, as for F3, and the
// cursor stands at the start of the moved part on row 1.
Next SplitLine(Editor& ed);
// Alt-U: a copy of DeletedLine below the current line; it can be put back again and again.
Next RestoreDeletedLine(Editor& ed);
