// F1 and F2: the two block marks, each a document line and a cursor column, the clearing of
// the marks by the commands that use them, and the line shift that removes the marked lines
// for the block commands that take lines out.
#pragma once
#include "frame/next.h"

struct Editor;

// F1: BlockStart, BlockStartCol and BlockStartRow from the cursor; the line shown in MarkColour.
Next MarkBlockStart(Editor& ed);
// F2: BlockEnd and BlockEndCol from the cursor; the line shown in MarkColour.
Next MarkBlockEnd(Editor& ed);
// BlockStart and BlockEnd back to 0 once a command has used them; the columns and the row
// keep their values until the next F1 or F2.
void ClearBlockMarks(Editor& ed);
// Lines BlockStart..BlockEnd leave the store (a valid block expected); the lines below move
// up and the slots freed at the end (the reserve included) become vacant. Marks, view and screen untouched.
void DeleteBlockLines(Editor& ed);
