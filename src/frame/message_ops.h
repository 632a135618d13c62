// The questions and notices of the message row (row 22): clearing it, showing a record of the
// message file with the cursor after its prompt marker, the Y/N confirmation, the check that
// a block is marked, and reading a number at the prompt.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct Editor;

void ClearMessageRow(Editor& ed);
// A notice on the message row while the key goes on: the cursor and its colour are put back.
void SayOnMessageRow(Editor& ed, const std::string& notice);
void ShowMessage(Editor& ed, int number);
// Asks `text` followed by ":Confirm Y/N ?"; whether the answer was yes (kept in ConfirmText
// and Confirmed).
bool Confirm(Editor& ed, std::string_view text);
// Whether a valid block is marked (kept in BlockValid); when none is, says so and waits for a
// key.
bool CheckBlock(Editor& ed);
// Whether the marks make a block: both set, the first not after the last.
bool BlockMarked(const Editor& ed);
// After a ShowMessage: blanks rows 23 to 25 and reads a whole number at the prompt.
int16_t AskNumber(Editor& ed);
