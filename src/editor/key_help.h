// The key reminders of rows 23 and 25: three pairs of message records, F9 shows the next.
#pragma once
#include "frame/next.h"


struct Editor;

constexpr int KeyHelpPairs = 3;
constexpr int FirstKeyHelpRecord = 43;  // records 43..49 are kept in Editor::KeyHelpLines

// Reads records 43..49 of the message file into KeyHelpLines.
void ReadKeyHelpLines(Editor& ed);
// Advances KeyHelpSet (1, 2, 3, 1, ...) and shows that pair; on a terminal without row 25,
// KeyHelpSet counts the six lines of the pairs and row 23 shows one.
void ShowKeyHelp(Editor& ed);
// The terminal now shows another number of rows (Console::WatchShownRows): where row 23 holds
// the reminder drawn for the rows before, the reminders are drawn again for the rows now, at
// the same place among them (a pair for its first line, the first line of a pair for the
// pair). The cursor and the colours stay as they were, since a question may be waiting.
void FollowShownRows(Editor& ed);
// F9: the next pair of key reminders.
Next NextKeyHelp(Editor& ed);
