// Ctrl-F10 deletes and Ctrl-F9 renames a document pair on disk: the named file and its colour
// file together. The document in memory is not touched, whatever its name.
#pragma once
#include "frame/next.h"

struct Editor;

constexpr int KillPromptRecord = 127, RenameOldPromptRecord = 128, RenameNewPromptRecord = 129;

Next KillPair(Editor& ed);
Next RenamePair(Editor& ed);
