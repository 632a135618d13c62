// The confirmation with which several command keys begin.
#pragma once
#include <string_view>

struct Editor;

// Confirm, where any answer but yes beeps, as a key without a command does.
bool ConfirmOrBeep(Editor& ed, std::string_view text);
