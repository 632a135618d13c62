// Shift-F7 ("fix "): the marked block re-flowed as paragraphs between the column of F1 (left
// margin) and the column of F2 (right margin), optionally justified, in four passes through
// the work files "WRK" (words), "WRKO" (filled lines) and "WRKOO" (final lines). The block is
// replaced only when all passes are done and the result fits; its lines take the default colour.
#pragma once
#include "frame/next.h"

struct Editor;

Next ReformatBlock(Editor& ed);
