// A paste of several lines from the terminal: its lines go into the document as lines of
// their own, never through the command keys. (A paste without a line break comes as keys and
// is typed at the cursor.)
#pragma once
#include "frame/next.h"

struct Editor;

// The key Paste: the pasted lines from the cursor line on (on it when it is blank, below it
// otherwise), room opened as F3 opens it, in the screen colour, a line longer than a row
// broken at a blank, a tab to the next tab stop as the Tab key goes there. The page then shows
// the end of the paste. Without room for all of it nothing goes in: "INSERT:NO ROOM".
Next PasteLines(Editor& ed);
// After a key is read: when the terminal gave characters that code page 437 lacks their nearest
// ASCII forms or "?", the message row says how many (after the redraw, for the key Paste).
void SayReplacedInput(Editor& ed);
