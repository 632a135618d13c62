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
Next InsertMode(Editor& ed);
Next DeleteChar(Editor& ed);
Next EraseToEnd(Editor& ed);
