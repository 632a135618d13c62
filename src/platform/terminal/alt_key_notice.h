// Under a multiplexer the outer terminal may still send Alt and a key as one character with
// the eighth bit set (xterm's default: Alt-A as á), which the multiplexer passes on as that
// letter. The console sees such letters come and says once how to have Alt keys again.
#pragma once
#include <string_view>

// For the message row: at most 79 characters.
inline constexpr std::string_view AltKeyNotice =
    "Alt came as \xa0: set metaSendsEscape (see docs/terminal_keys.md), or use Ctrl-] m";

// The bytes (UTF-8) hold a character that is one of the editor's Alt keys (a letter, a digit,
// minus or equals) with the eighth bit set.
bool HoldsEightBitAltKey(std::string_view bytes);
