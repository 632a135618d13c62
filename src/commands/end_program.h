// Alt-F10: leaving the program, after a confirmation and the farewell.
#pragma once
#include "frame/next.h"

struct Editor;

// The farewell text of the message file.
constexpr int FarewellRecord = 124;

Next EndProgram(Editor& ed);
