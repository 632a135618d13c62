#include "platform/terminal_modes.h"

std::string EnterModes(bool kittyPushed) {
  // Alternate screen, no autowrap (a write in column 80 never scrolls), bracketed paste.
  std::string bytes = "\x1b[?1049h\x1b[?7l\x1b[?2004h";
  if (kittyPushed) bytes += KittyPush;
  return bytes;
}

std::string LeaveModes(CursorShapes cursorShapes, bool kittyPushed) {
  std::string bytes = kittyPushed ? "\x1b[<u" : "";
  // Cleared first for terminals without an alternate screen (the Linux console).
  bytes += "\x1b[?2004l\x1b[0m\x1b[H\x1b[2J\x1b[?7h";
  bytes += cursorShapes == CursorShapes::Decscusr ? "\x1b[0 q" : "\x1b[?0c";
  bytes += "\x1b[?25h\x1b[?1049l";
  return bytes;
}
