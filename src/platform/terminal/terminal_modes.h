// The mode switches sent around a session: into the alternate screen with autowrap off,
// bracketed paste and the keypad's application mode on, and Alt
// keys sent as an Esc prefix (and the kitty keyboard protocol when the terminal has said it
// knows it), and back out, leaving the terminal as the shell had it.
// What the terminal reports about itself before the session changes it (its cursor style, its
// Alt-key modes) is what the way out puts back.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_profile.h"

// xterm's metaSendsEscape and altSendsEscape: Meta and Alt with a key send Esc and the key, in
// place of a character with the eighth bit set (xterm's default, which loses every Alt key).
inline constexpr std::array<int, 2> AltEscapeModes{1036, 1039};
// xterm's title stack: the user's window title is kept while the session sets its own. The
// console pushes it once per entry and pops it once per leave, however often it stops.
inline constexpr const char* PushTitle = "\x1b[22;2t";
inline constexpr const char* PopTitle = "\x1b[23;2t";
// Disambiguated keys (flag 1): Esc, Alt- and Ctrl- keys come as CSI ... u.
inline constexpr const char* KittyPush = "\x1b[>1u";

// What the terminal said about itself, from its answers to TerminalQueries.
struct TerminalReports {
  bool kitty = false;              // it speaks the kitty keyboard protocol
  bool synchronizedOutput = false;  // it knows mode 2026: a frame between its set and reset shows at once
  std::optional<int> cursorStyle;  // the DECSCUSR number of its cursor before the session
  std::array<bool, AltEscapeModes.size()> altEscapeModesSet{};  // before the session
};

// Sent once, ahead of the first EnterModes, so that the answers tell the terminal's own
// settings; a terminal that does not know a query does not answer it.
std::string TerminalQueries(const TerminalProfile& profile);
// Synchronized output: drawing between the set and the reset of this mode is shown at once.
inline constexpr int SynchronizedOutputMode = 2026;
// A DECRPM answer: about one of the AltEscapeModes (1 or 3: set), or that the terminal knows
// SynchronizedOutputMode (1 to 3); other modes are ignored.
void TakeModeReport(TerminalReports& reports, int mode, int state);

std::string EnterModes(const TerminalProfile& profile, bool kittyPush);
// Under a multiplexer, the Alt-key request for the terminal outside it (part of EnterModes).
// tmux drops it while it draws a pane afresh, as when it attaches a client to a new session
// whose first program this is: the console sends it once more when the first key comes.
std::string OuterAltKeyRequest(const TerminalProfile& profile);
std::string LeaveModes(const TerminalProfile& profile, const TerminalReports& reports, bool kittyPushed);
// Sets the window title (where the profile has one); control characters are left out.
std::string TitleBytes(std::string_view utf8Title);
// Puts the text on the system clipboard: OSC 52, base64 (the terminal's own, which tmux with
// `set-clipboard on` passes on), and under a multiplexer the same through its pass-through.
std::string ClipboardBytes(const TerminalProfile& profile, std::string_view utf8);
