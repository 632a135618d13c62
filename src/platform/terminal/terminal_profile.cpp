#include "platform/terminal/terminal_profile.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "platform/terminal/input_charset.h"
#include "platform/terminal/terminfo.h"

namespace {

// Terminals known to show SGR 90-97 and 100-107 (the bright colours) themselves.
// mlterm's entry says 8 colours, and it draws bold without brightening: bright colours as
// bold would be dark there.
constexpr std::array<std::string_view, 18> SixteenColourFamilies{
    "xterm", "rxvt", "screen", "tmux", "kitty", "alacritty", "foot", "wezterm", "konsole",
    "gnome", "vte", "st-", "putty", "mintty", "iterm", "contour", "ghostty", "mlterm",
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

void TakeTerminfo(TerminalProfile& profile, const TerminfoEntry& entry) {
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

// The number at the front of `text`; nothing when there is none.
std::optional<int> LeadingNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return number;
}

// The program's parent, its parent, and so on up to the first process, from /proc.
std::vector<int> Ancestors() {
  std::vector<int> ancestors;
  for (int pid = getppid(); pid > 1 && ancestors.size() < 64; ) {
    ancestors.push_back(pid);
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // "pid (command) state ppid ...": the command may hold blanks and parentheses.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 4 > line.size()) break;
    pid = LeadingNumber(std::string_view(line).substr(close + 4)).value_or(0);
  }
  return ancestors;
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
  profile.escBeforeAltSequences = term.starts_with("mlterm");
  profile.escTimeout = std::chrono::milliseconds(remote ? 200 : 50);
  for (std::string_view family : TitleStackFamilies) profile.title = profile.title || term.starts_with(family);
  // Without a database at all, xterm's facts as the profile has them by default.
  if (const auto entry = EntryFor(term)) TakeTerminfo(profile, *entry);
  return profile;
}

Multiplexer InnermostMultiplexer(std::string_view tmux, std::string_view sty, const std::vector<int>& ancestors) {
  if (tmux.empty() || sty.empty()) return !tmux.empty() ? Multiplexer::Tmux : !sty.empty() ? Multiplexer::Screen : Multiplexer::None;
  const std::size_t comma = tmux.find(',');
  const std::optional<int> tmuxServer = comma == std::string_view::npos ? std::nullopt : LeadingNumber(tmux.substr(comma + 1));
  const std::optional<int> screenServer = LeadingNumber(sty);
  for (int pid : ancestors) {
    if (pid == tmuxServer) return Multiplexer::Tmux;
    if (pid == screenServer) return Multiplexer::Screen;
  }
  return Multiplexer::None;
}

TerminalProfile ProfileFromEnvironment() {
  const bool remote = !Environment("SSH_CONNECTION").empty() || !Environment("SSH_TTY").empty();
  TerminalProfile profile = ProfileFor(Environment("TERM"), Environment("COLORTERM"), remote);
  const std::string_view tmux = Environment("TMUX"), sty = Environment("STY");
  profile.multiplexer = InnermostMultiplexer(tmux, sty, tmux.empty() || sty.empty() ? std::vector<int>{} : Ancestors());
  // tmux keeps a title stack of its own, whatever TERM it gives; GNU screen keeps none.
  profile.title = profile.multiplexer == Multiplexer::Tmux || (profile.title && profile.multiplexer != Multiplexer::Screen);
  profile.mouseByDefault = sty.empty();
  profile.singleByteCharset = SingleByteCharset(LocaleCharset(CharacterLocale()));
  return profile;
}

KeyDecoderOptions DecoderOptionsFor(const TerminalProfile& profile) {
  KeyDecoderOptions options{profile.escTimeout, profile.vtShiftedFunctionKeys, profile.keys, profile.escPrefixedSequences};
  options.escBeforeAltSequences = profile.escBeforeAltSequences;
  options.singleByteCharset = profile.singleByteCharset;
  return options;
}

ColourDepth ColoursFor(const TerminalProfile& profile, Palette palette) {
  return palette == Palette::Pc && profile.trueColour ? ColourDepth::TrueColour : profile.colours;
}
