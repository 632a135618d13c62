// How the keys a terminal reports (a function key, a cursor key or a character, each with the
// modifiers held) become the PC's key codes. One table for every terminal dialect: the key
// decoder names the key and its modifiers, this file picks the scan code.
#pragma once
#include <optional>

#include "frame/key.h"

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;

  // xterm, rxvt and kitty send 1 + a bit mask (1 Shift, 2 Alt, 4 Ctrl); the higher bits (Super,
  // Meta, Caps Lock, Num Lock) have no PC counterpart and are ignored.
  static Modifiers FromParameter(int parameter);
  Modifiers WithAlt(bool held) const { return {shift, alt || held, ctrl}; }
};

enum class NavigationKey { Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del };

// F1..F12. The PC lets Alt win over Ctrl and Ctrl over Shift.
std::optional<Key> FunctionKeyCode(int number, Modifiers modifiers);
// Shift leaves a cursor key as it is, as on the PC.
Key NavigationKeyCode(NavigationKey key, Modifiers modifiers);
// Ctrl with one of the plain cursor keys (Ctrl-Left from Left); nothing for other keys.
std::optional<Key> WithCtrl(Key plainNavigationKey);
// A character key from a terminal that reports modifiers (Esc as Alt, kitty, modifyOtherKeys).
// Nothing when the PC has no code for it (Alt-[, Ctrl-1, a character outside code page 437).
std::optional<Key> CharacterKeyCode(char32_t codePoint, Modifiers modifiers);
