// Shift-F3: the current line centred in the 80 columns of the page.
#pragma once
#include "frame/next.h"

struct Editor;

// Lines of up to 78 characters: the leading blanks but one make way for an indent of half
// the free columns (new blanks in colour 7 on a per-character line); the row is repainted
// and the cursor goes to the start of the next row (on the last page row it stays at the
// end of the text). Longer lines are left as they are.
Next CentreLine(Editor& ed);
