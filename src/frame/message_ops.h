// The questions and notices of the message row (row 22): clearing it, showing a record of the
// message file with the cursor after its prompt marker, the Y/N confirmation, the check that
// a block is marked, and reading a number at the prompt.
#pragma once
#include <cstdint>

struct Editor;

void ClearMessageRow(Editor& ed);
void ShowMessage(Editor& ed, int number);
// Asks ConfirmText followed by ":Confirm Y/N ?"; sets Confirmed.
void Confirm(Editor& ed);
// Sets BlockValid; when no valid block is marked, says so and waits for a key.
void CheckBlock(Editor& ed);
// After a ShowMessage: blanks rows 23 to 25 and reads a whole number at the prompt.
int16_t AskNumber(Editor& ed);
