#include "platform/terminal/terminal_profile.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/terminal/terminfo.h"

namespace {

// Terminals known to show SGR 90-97 and 100-107 (the bright colours) themselves.
constexpr std::array<std::string_view, 17> SixteenColourFamilies{
    "xterm", "rxvt", "screen", "tmux", "kitty", "alacritty", "foot", "wezterm", "konsole",
    "gnome", "vte", "st-", "putty", "mintty", "iterm", "contour", "ghostty",
};

// Terminals known to keep a title stack (xterm's CSI 22 t and 23 t), so that the title the
// session sets can be given back; elsewhere (rxvt-unicode, st, GNU screen) a title set would
// stay behind after the end. kitty, VTE's and most others pass as xterm-*.
constexpr std::array<std::string_view, 4> TitleStackFamilies{"xterm", "tmux", "foot", "alacritty"};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The terminal's own entry; for a name the database does not know, xterm's.
std::optional<TerminfoEntry> EntryFor(std::string_view term) {
  if (term.empty()) return TerminfoEntry{};
  if (auto entry = ReadTerminfo(term)) return entry;
  return ReadTerminfo("xterm");
}

void TakeTerminfo(TerminalProfile& profile, std::string_view term, const TerminfoEntry& entry) {
  profile.backgroundErase = entry.backgroundErase;
  profile.cursorAddressing = entry.cursorAddressing;
  profile.keypadOn = entry.keypadOn;
  profile.keypadOff = entry.keypadOff;
  profile.keys = entry.keys;
  if (entry.colours >= 16) profile.colours = ColourDepth::Sixteen;
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

TerminalProfile ProfileFor(std::string_view term, std::string_view colorTerm, bool remote) {
  TerminalProfile profile;
  bool sixteen = !colorTerm.empty() || Contains(term, "256color") || Contains(term, "16color") ||
                 Contains(term, "direct") || term == "st";
  for (std::string_view family : SixteenColourFamilies) sixteen = sixteen || term.starts_with(family);
  profile.colours = sixteen ? ColourDepth::Sixteen : ColourDepth::Eight;
  const bool linuxConsole = term.starts_with("linux");
  profile.cursorShapes = linuxConsole ? CursorShapes::LinuxConsole
                         : term.starts_with("rxvt") ? CursorShapes::DrawnInCells
                                                    : CursorShapes::Decscusr;
  profile.trueColour = colorTerm == "truecolor" || colorTerm == "24bit";
  profile.xtermControls = !linuxConsole;
  profile.vtShiftedFunctionKeys = linuxConsole || term.starts_with("rxvt");
  profile.escPrefixedSequences = profile.vtShiftedFunctionKeys;
  profile.escTimeout = std::chrono::milliseconds(remote ? 200 : 50);
  for (std::string_view family : TitleStackFamilies) profile.title = profile.title || term.starts_with(family);
  // Without a database at all, xterm's facts as the profile has them by default.
  if (const auto entry = EntryFor(term)) TakeTerminfo(profile, term, *entry);
  return profile;
}

TerminalProfile ProfileFromEnvironment() {
  const bool remote = !Environment("SSH_CONNECTION").empty() || !Environment("SSH_TTY").empty();
  TerminalProfile profile = ProfileFor(Environment("TERM"), Environment("COLORTERM"), remote);
  if (!Environment("TMUX").empty()) profile.multiplexer = Multiplexer::Tmux;
  else if (!Environment("STY").empty()) profile.multiplexer = Multiplexer::Screen;
  return profile;
}

KeyDecoderOptions DecoderOptionsFor(const TerminalProfile& profile) {
  return {profile.escTimeout, profile.vtShiftedFunctionKeys, profile.keys, profile.escPrefixedSequences};
}

ColourDepth ColoursFor(const TerminalProfile& profile, Palette palette) {
  return palette == Palette::Pc && profile.trueColour ? ColourDepth::TrueColour : profile.colours;
}
