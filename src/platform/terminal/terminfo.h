// What the terminal's terminfo description says, read through ncurses' terminfo access (no
// curses screen handling): the facts the renderer and the key decoder use.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/key.h"

struct TerminfoEntry {
  bool backgroundErase = false;  // bce: erased cells take the current background
  bool cursorAddressing = false;  // cup
  int colours = 0;
  std::string keypadOn, keypadOff;  // smkx, rmkx
  // The escape sequences of its keys in keypad mode (the unmodified cursor, editing and
  // function keys), with the PC key each one is.
  std::vector<std::pair<std::string, Key>> keys;
};

// Nothing when the terminal database has no entry of that name (or there is no database).
std::optional<TerminfoEntry> ReadTerminfo(std::string_view term);
