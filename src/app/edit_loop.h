// The edit loop, the program's one steady state: it waits for a key, works out where the
// cursor is, and hands the key to its command; each command comes back at a re-entry point.
// A numbered error raised by any command is reported here, and the editor restarts; so is any
// other exception, as a fault of the program.
#pragma once
#include <functional>

#include "frame/next.h"

struct Editor;

// Called each time the loop is about to wait for the next key, with the re-entry point that
// led there (the soak checks the editor between keys with it).
using KeyWaitWatch = std::function<void(Next cameFrom)>;

// Runs from `entry` until a command ends the program. ConsoleClosed and
// DemonstrationUnavailable pass through.
void RunEditLoop(Editor& ed, Next entry, const KeyWaitWatch& watch = {});
// Opens the undo step of the key in LastKey, as the loop does before DispatchKey.
void OpenKeyStep(Editor& ed);
