#include "platform/terminal/terminal_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/alt_key_notice.h"

namespace {

const TerminalProfile Xterm = ProfileFor("xterm", "", false);
const TerminalProfile LinuxConsole = ProfileFor("linux", "", false);

TEST(TerminalModes, XtermIsAskedForItsSettingsBeforeAltKeysAreMadeEscPrefixes) {
  EXPECT_EQ(TerminalQueries(Xterm), "\x1b[?1036$p\x1b[?1039$p\x1b[?2026$p\x1bP$q q\x1b\\\x1b[?u");
  EXPECT_EQ(EnterModes(Xterm, false), "\x1b[?1049h\x1b[?7l\x1b[?2004h\x1b[?1h\x1b=\x1b[?1036h\x1b[?1039h");
  EXPECT_EQ(EnterModes(Xterm, true), EnterModes(Xterm, false) + "\x1b[>1u");
}

TEST(TerminalModes, LinuxConsoleIsNeitherAskedNorSentXtermModes) {
  EXPECT_EQ(TerminalQueries(LinuxConsole), "");
  EXPECT_EQ(EnterModes(LinuxConsole, false), "\x1b[?1049h\x1b[?7l\x1b[?2004h");
  EXPECT_EQ(LeaveModes(LinuxConsole, {}, false), "\x1b[?2004l\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?0c\x1b[?25h\x1b[?1049l");
}

TEST(TerminalModes, LeavingPutsBackWhatTheTerminalReported) {
  const std::string common = "\x1b[?2004l\x1b[?1l\x1b>\x1b[0m\x1b[H\x1b[2J\x1b[?7h";
  // No answers: xterm's defaults, Alt keys as characters and the default cursor.
  EXPECT_EQ(LeaveModes(Xterm, {}, false), common + "\x1b[?1036l\x1b[?1039l\x1b[0 q\x1b[?25h\x1b[?1049l");
  TerminalReports reports;
  reports.kitty = true;
  reports.cursorStyle = 2;  // a steady block
  TakeModeReport(reports, 1039, 1);
  EXPECT_EQ(LeaveModes(Xterm, reports, true), "\x1b[<u" + common + "\x1b[?1036l\x1b[?1039h\x1b[2 q\x1b[?25h\x1b[?1049l");
}

// The Alt-key modes reach the terminal outside a multiplexer through its pass-through, and
// the way out resets them there.
TEST(TerminalModes, AltKeyModesPassThroughAMultiplexer) {
  struct Case {
    Multiplexer multiplexer;
    std::string set, reset;
  };
  const Case cases[] = {
      {Multiplexer::Tmux, "\x1bPtmux;\x1b\x1b[?1036h\x1b\x1b[?1039h\x1b\\", "\x1bPtmux;\x1b\x1b[?1036l\x1b\x1b[?1039l\x1b\\"},
      {Multiplexer::Screen, "\x1bP\x1b[?1036h\x1b[?1039h\x1b\\", "\x1bP\x1b[?1036l\x1b[?1039l\x1b\\"},
  };
  for (const Case& c : cases) {
    TerminalProfile profile = ProfileFor("screen", "", false);
    profile.multiplexer = c.multiplexer;
    // First: tmux drops what passes through while it draws a change of screens.
    EXPECT_TRUE(EnterModes(profile, false).starts_with(c.set));
    EXPECT_TRUE(LeaveModes(profile, {}, false).starts_with(c.reset));
  }
  EXPECT_EQ(EnterModes(Xterm, false).find("\x1bP"), std::string::npos);
}

// OSC 52 with the text in base64 ("caf\xc3\xa9\n" is "Y2Fmw6kK"), and under a multiplexer the
// same once more through its pass-through for the terminal outside.
TEST(TerminalModes, ClipboardTextGoesAsOsc52) {
  const std::string osc = "\x1b]52;c;Y2Fmw6kK\x07";
  EXPECT_EQ(ClipboardBytes(Xterm, "caf\xc3\xa9\n"), osc);
  EXPECT_EQ(ClipboardBytes(Xterm, ""), "\x1b]52;c;\x07");
  TerminalProfile tmux = ProfileFor("screen", "", false), screen = tmux;
  tmux.multiplexer = Multiplexer::Tmux;
  screen.multiplexer = Multiplexer::Screen;
  EXPECT_EQ(ClipboardBytes(tmux, "caf\xc3\xa9\n"), osc + "\x1bPtmux;\x1b\x1b]52;c;Y2Fmw6kK\x07\x1b\\");
  EXPECT_EQ(ClipboardBytes(screen, "caf\xc3\xa9\n"), osc + "\x1bP" + osc + "\x1b\\");
}

TEST(TerminalModes, TitleLeavesOutControlCharacters) {
  EXPECT_EQ(TitleBytes("Quillbright - A\x1b]0;x\x07" "B"), "\x1b]2;Quillbright - A]0;xB\x07");
}

TEST(AltKeyNotice, EightBitAltKeysAreTheEditorsAltKeysWithTheHighBit) {
  for (const char* yes : {"\xc3\xa1", "x\xc3\x81", "\xc2\xb1", "\xc2\xbd", "\xc2\xad"})  // á Á ± ½ soft hyphen
    EXPECT_TRUE(HoldsEightBitAltKey(yes)) << yes;
  for (const char* no : {"a", "\xc2\xa0", "\xc2\xbb", "\xe2\x96\x91", "\xc3", "\x1b[21;3~"})  // no-break space, », ░
    EXPECT_FALSE(HoldsEightBitAltKey(no)) << no;
}

TEST(TerminalModes, ModeReportsCountOnlySetOrPermanentlySet) {
  const std::pair<int, bool> states[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
  for (auto [state, set] : states) {
    TerminalReports reports;
    TakeModeReport(reports, 1036, state);
    EXPECT_EQ(reports.altEscapeModesSet[0], set) << state;
    EXPECT_FALSE(reports.altEscapeModesSet[1]);
  }
  for (auto [state, known] : states) {
    TerminalReports reports;
    TakeModeReport(reports, 2026, state);
    EXPECT_EQ(reports.synchronizedOutput, known || state == 2) << state;
  }
  TerminalReports reports;
  TakeModeReport(reports, 1049, 1);  // a mode not asked about
  EXPECT_EQ(reports.altEscapeModesSet, (std::array<bool, 2>{false, false}));
}

}  // namespace
