// Alt-L copies the marked block, or the cursor line when no block is marked, to the system
// clipboard as UTF-8: the terminal takes it (OSC 52) where it allows programs to set its
// clipboard. The message row says how many lines went.
#pragma once
#include <string>

#include "frame/next.h"

struct Editor;

// Said after the copy, followed by the number of lines.
constexpr int SystemClipboardRecord = 326;

// The lines first..last as a text of other programs: UTF-8, each line ended by '\n', the
// editor's blank line empty, vacant slots left out.
std::string LinesAsUtf8(const Editor& ed, int first, int last);
Next CopyToSystemClipboard(Editor& ed);
