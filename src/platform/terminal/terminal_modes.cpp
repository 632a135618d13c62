#include "platform/terminal/terminal_modes.h"

#include <nettle/base64.h>

namespace {

std::string PrivateMode(int mode, bool set) { return "\x1b[?" + std::to_string(mode) + (set ? 'h' : 'l'); }

// Bytes for the terminal outside a multiplexer, through its pass-through (tmux passes them on
// only with `allow-passthrough on`; GNU screen always does).
std::string ForOuterTerminal(Multiplexer multiplexer, const std::string& bytes) {
  switch (multiplexer) {
    case Multiplexer::None: return "";
    case Multiplexer::Screen: return "\x1bP" + bytes + "\x1b\\";
    case Multiplexer::Tmux: {
      std::string wrapped = "\x1bPtmux;";
      for (char c : bytes) wrapped += c == '\x1b' ? std::string("\x1b\x1b") : std::string(1, c);
      return wrapped + "\x1b\\";
    }
  }
  return "";
}

// The Alt-key modes all set or all reset.
std::string AltEscapeModesAll(bool set) {
  std::string bytes;
  for (int mode : AltEscapeModes) bytes += PrivateMode(mode, set);
  return bytes;
}

}  // namespace

std::string TerminalQueries(const TerminalProfile& profile) {
  if (!profile.xtermControls) return "";
  std::string bytes;
  for (int mode : AltEscapeModes) bytes += "\x1b[?" + std::to_string(mode) + "$p";  // DECRQM
  bytes += "\x1b[?" + std::to_string(SynchronizedOutputMode) + "$p";
  // DECRQSS for the cursor style; rxvt-unicode neither knows it nor ignores it (it prints
  // the backslash of its end).
  if (profile.cursorShapes == CursorShapes::Decscusr) bytes += "\x1bP$q q\x1b\\";
  bytes += "\x1b[?u";          // the kitty keyboard flags
  return bytes;
}

void TakeModeReport(TerminalReports& reports, int mode, int state) {
  if (mode == SynchronizedOutputMode) reports.synchronizedOutput = state >= 1 && state <= 3;
  for (std::size_t i = 0; i < AltEscapeModes.size(); ++i)
    if (AltEscapeModes[i] == mode) reports.altEscapeModesSet[i] = state == 1 || state == 3;
}

std::string EnterModes(const TerminalProfile& profile, bool kittyPush) {
  // Alternate screen, no autowrap (a write in column 80 never scrolls), bracketed paste.
  // First, since tmux drops what passes through while a change of screens is being drawn.
  std::string bytes = OuterAltKeyRequest(profile);
  bytes += "\x1b[?1049h\x1b[?7l\x1b[?2004h" + profile.keypadOn;
  if (profile.xtermControls) bytes += AltEscapeModesAll(true);
  if (kittyPush) bytes += KittyPush;
  return bytes;
}

// The outer terminal cannot be asked how it was: the way out leaves it as xterm starts.
std::string OuterAltKeyRequest(const TerminalProfile& profile) {
  return ForOuterTerminal(profile.multiplexer, AltEscapeModesAll(true));
}

std::string LeaveModes(const TerminalProfile& profile, const TerminalReports& reports, bool kittyPushed) {
  std::string bytes = ForOuterTerminal(profile.multiplexer, AltEscapeModesAll(false));
  if (kittyPushed) bytes += "\x1b[<u";
  // Cleared first for terminals without an alternate screen (the Linux console).
  bytes += "\x1b[?2004l" + profile.keypadOff + "\x1b[0m\x1b[H\x1b[2J\x1b[?7h";
  if (profile.xtermControls)
    for (std::size_t i = 0; i < AltEscapeModes.size(); ++i) bytes += PrivateMode(AltEscapeModes[i], reports.altEscapeModesSet[i]);
  // Without an answer, the terminal's default cursor; for rxvt-unicode, which is not asked, a
  // steady block, which it always draws in full (a blinking one may be in its off phase).
  const int steadyBlock = 2;
  switch (profile.cursorShapes) {
    case CursorShapes::Decscusr: bytes += "\x1b[" + std::to_string(reports.cursorStyle.value_or(0)) + " q"; break;
    case CursorShapes::DrawnInCells: bytes += "\x1b[" + std::to_string(reports.cursorStyle.value_or(steadyBlock)) + " q"; break;
    case CursorShapes::LinuxConsole: bytes += "\x1b[?0c"; break;
  }
  bytes += "\x1b[?25h";
  bytes += "\x1b[?1049l";
  return bytes;
}

std::string TitleBytes(std::string_view utf8Title) {
  std::string bytes = "\x1b]2;";
  for (char c : utf8Title)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) bytes += c;
  return bytes + "\x07";
}

std::string ClipboardBytes(const TerminalProfile& profile, std::string_view utf8) {
  std::string encoded(BASE64_ENCODE_RAW_LENGTH(utf8.size()), '\0');
  base64_encode_raw(reinterpret_cast<char*>(encoded.data()), utf8.size(), reinterpret_cast<const uint8_t*>(utf8.data()));
  const std::string osc = "\x1b]52;c;" + encoded + "\x07";
  return osc + ForOuterTerminal(profile.multiplexer, osc);
}
