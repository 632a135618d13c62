// The whole key table: what every key does, in the order the keys are tested.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/next.h"
#include "frame/key.h"

struct Editor;

// One-character keys (Enter, Esc, Backspace, Tab, Ctrl-C, Ctrl-L, and typing).
Next DispatchCharacter(Editor& ed, uint8_t c);
// Extended keys by ScanCode; a key without a command beeps.
Next DispatchExtended(Editor& ed);
// Every extended key that has a row in the table, in the order of the table.
std::vector<Key> ExtendedCommandKeys();
