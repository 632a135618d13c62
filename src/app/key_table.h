// The whole key table: what every key does, in the order the keys are tested.
#pragma once
#include <cstdint>

#include "frame/next.h"

struct Editor;

// One-character keys (Enter, Esc, Backspace, Tab, Ctrl-C, Ctrl-L, and typing).
Next DispatchCharacter(Editor& ed, uint8_t c);
// Extended keys by ScanCode; a key without a command beeps.
Next DispatchExtended(Editor& ed);
