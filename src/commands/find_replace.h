// F7: find a text from the first line of the page down to the last line with text, either
// only showing each place where it stands or replacing it, place by place, with another text.
// Each hit is shown by moving the page so that its line stands on the top row.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int SearchTextRecord = 111, FindModeRecord = 112, ReplacementRecord = 113, ReplaceHitRecord = 114;
// Said when there is nothing to look for: no text, or one longer than any line can hold.
constexpr int NothingToFindRecord = 116;

Next FindAndReplace(Editor& ed);
