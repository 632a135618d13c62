// The confirmation with which several command keys begin.
#pragma once
#include <string>

struct Editor;

// Asks ConfirmText := text followed by ":Confirm Y/N ?"; any answer but yes beeps, as a key
// without a command does. Whether the answer was yes.
bool ConfirmOrBeep(Editor& ed, const std::string& text);
