// Shift-F9 copies and Shift-F8 moves the marked block to just below the cursor line, through
// the clipboard pair "SAV"/"SAV.AT4", which exists only while the command runs. Either the
// whole block arrives or, when it does not fit or a file fails, the document stays as it was.
#pragma once
#include "frame/next.h"

struct Editor;

// A move with the cursor so far inside the block that its place would lie above the document.
constexpr int MoveInsideBlockRecord = 103;

Next CopyBlock(Editor& ed);
Next MoveBlock(Editor& ed);
