// The mode switches sent around a session: into the alternate screen with autowrap off and
// bracketed paste on (and the kitty keyboard protocol when the terminal has said it knows it),
// and back out, leaving the terminal as the shell had it.
#pragma once
#include <string>

#include "platform/terminal_profile.h"

// Asks whether the terminal speaks the kitty keyboard protocol; a reply comes only if it does.
inline constexpr const char* KittyQuery = "\x1b[?u";
// Disambiguated keys (flag 1): Esc, Alt- and Ctrl- keys come as CSI ... u.
inline constexpr const char* KittyPush = "\x1b[>1u";

std::string EnterModes(bool kittyPushed);
std::string LeaveModes(CursorShapes cursorShapes, bool kittyPushed);
