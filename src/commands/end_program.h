// Alt-F10: leaving the program, after a confirmation and the farewell.
#pragma once
#include "frame/next.h"

struct Editor;

// The farewell text of the message file.
constexpr int FarewellRecord = 124;
// Why Alt-F10 does not end: typed work is not saved and AutoSave is off.
constexpr int EndRefusedRecord = 285;
// Why Alt-F10 does not end without AutoSave: no folder took the rescue pair (the folders follow).
constexpr int NoRescueRecord = 294;
// Under -R, which writes nothing, with typing in the document: end and throw it away? Y/N.
constexpr int ThrowAwayRecord = 323;

Next EndProgram(Editor& ed);
// Ctrl-Z: the program is suspended (the shell's fg brings it back); the text is untouched.
Next SuspendProgram(Editor& ed);
