// Start-up: the screen set up, the banner, the settings from the customisation file, the
// fixed texts of the message file, the start-up text, the border flash and a new document.
// No error handling is in force here: a numbered error ends the program.
#pragma once
#include "frame/next.h"

struct Editor;

// Ends after the first key, which only closes the start-up screen; the edit loop goes on
// from the re-entry point returned. When another editor holds the working folder, or its
// lock cannot be taken, that key answers whether to go on without AutoSave (EndOfProgram
// when not); in a read-only folder it ends the notice that AutoSave is off.
Next StartUp(Editor& ed);
constexpr int SharedFolderRecord = 291, UntakenLockRecord = 293, ReadOnlyFolderRecord = 88;
