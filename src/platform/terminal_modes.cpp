#include "platform/terminal_modes.h"

namespace {

std::string PrivateMode(int mode, bool set) { return "\x1b[?" + std::to_string(mode) + (set ? 'h' : 'l'); }

// xterm's title stack: the user's window title is kept while the session sets its own.
constexpr const char* PushTitle = "\x1b[22;2t";
constexpr const char* PopTitle = "\x1b[23;2t";

}  // namespace

std::string TerminalQueries(const TerminalProfile& profile) {
  if (!profile.xtermControls) return "";
  std::string bytes;
  for (int mode : AltEscapeModes) bytes += "\x1b[?" + std::to_string(mode) + "$p";  // DECRQM
  bytes += "\x1bP$q q\x1b\\";  // DECRQSS for the cursor style
  bytes += "\x1b[?u";          // the kitty keyboard flags
  return bytes;
}

void TakeModeReport(TerminalReports& reports, int mode, int state) {
  for (std::size_t i = 0; i < AltEscapeModes.size(); ++i)
    if (AltEscapeModes[i] == mode) reports.altEscapeModesSet[i] = state == 1 || state == 3;
}

std::string EnterModes(const TerminalProfile& profile, bool kittyPush) {
  // Alternate screen, no autowrap (a write in column 80 never scrolls), bracketed paste.
  std::string bytes = "\x1b[?1049h\x1b[?7l\x1b[?2004h" + profile.keypadOn;
  if (profile.title) bytes += PushTitle;
  if (profile.xtermControls)
    for (int mode : AltEscapeModes) bytes += PrivateMode(mode, true);
  if (kittyPush) bytes += KittyPush;
  return bytes;
}

std::string LeaveModes(const TerminalProfile& profile, const TerminalReports& reports, bool kittyPushed) {
  std::string bytes = kittyPushed ? "\x1b[<u" : "";
  // Cleared first for terminals without an alternate screen (the Linux console).
  bytes += "\x1b[?2004l" + profile.keypadOff + "\x1b[0m\x1b[H\x1b[2J\x1b[?7h";
  if (profile.xtermControls)
    for (std::size_t i = 0; i < AltEscapeModes.size(); ++i) bytes += PrivateMode(AltEscapeModes[i], reports.altEscapeModesSet[i]);
  // Without an answer, the terminal's default cursor; rxvt-unicode's default (blinking) is
  // one it does not draw, so there a steady block.
  const int steadyBlock = 2;
  switch (profile.cursorShapes) {
    case CursorShapes::Decscusr: bytes += "\x1b[" + std::to_string(reports.cursorStyle.value_or(0)) + " q"; break;
    case CursorShapes::SteadyDecscusr: bytes += "\x1b[" + std::to_string(reports.cursorStyle.value_or(steadyBlock)) + " q"; break;
    case CursorShapes::LinuxConsole: bytes += "\x1b[?0c"; break;
  }
  bytes += "\x1b[?25h";
  if (profile.title) bytes += PopTitle;
  bytes += "\x1b[?1049l";
  return bytes;
}

std::string TitleBytes(std::string_view utf8Title) {
  std::string bytes = "\x1b]2;";
  for (char c : utf8Title)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) bytes += c;
  return bytes + "\x07";
}
