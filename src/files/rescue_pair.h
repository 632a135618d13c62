// When the terminal is gone or the program is told to stop, the document in memory is kept
// as a new document pair "RESCUEnn" that overwrites nothing.
#pragma once
#include <string>

struct Editor;

// The name written; "" when the document holds no text or every name from RESCUE01 to
// RESCUE99 is taken.
std::string WriteRescuePair(Editor& ed);
