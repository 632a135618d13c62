// Keys by the names written on the keyboard ("F3", "Shift-F1", "Alt-minus", "Ctrl-PgDn",
// "Enter", "x"), for tests, key scripts and the terminal's notices.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frame/key.h"

// The key of a name; one character stands for itself. Unknown names give nothing.
std::optional<Key> KeyByName(std::string_view name);

// The name of a key ("x" for a plain character, "Alt-Q", "Ctrl-F5"); an extended key
// without a name is written "Scan-NN".
std::string KeyName(Key key);

// The scan code of Alt with a letter (a..z, either case), or 0 when it is not a letter.
uint8_t AltLetterScan(char letter);
