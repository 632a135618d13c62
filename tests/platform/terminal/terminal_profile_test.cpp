/*
 * Turns TERM, COLORTERM and the remote-session flag into a TerminalProfile with ProfileFor and
 * checks the facts the rest of the terminal code relies on. A table of terminals drives the
 * parameterized test; the plain tests after it cover one decision each. Two of them pass the
 * profile on, to ColoursFor for the colour depth of a palette and to DecoderOptionsFor for the key
 * decoder. InnermostMultiplexer is checked by itself, from strings and process ids given as
 * arguments, so no multiplexer has to run.
 */
#include "platform/terminal/terminal_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProfileCase {
  std::string term, colorTerm;
  ColourDepth colours;
  bool linuxConsole, vtShifted;
};

// GoogleTest finds this by argument-dependent lookup and names the failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << "TERM=" << c.term << " COLORTERM=" << c.colorTerm; }

class Profiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(Profiles, FollowTermAndColorTerm) {
  const ProfileCase& c = GetParam();
  const TerminalProfile profile = ProfileFor(c.term, c.colorTerm, false);
  EXPECT_EQ(profile.colours, c.colours) << c.term;
  // Compares two truth values: a row with linuxConsole false accepts any other cursor shape.
  EXPECT_EQ(profile.cursorShapes == CursorShapes::LinuxConsole, c.linuxConsole) << c.term;
  // Expected even of vt100, dumb and an empty TERM: in this table only the Linux console goes
  // without.
  EXPECT_EQ(profile.xtermControls, !c.linuxConsole) << c.term;
  EXPECT_EQ(profile.vtShiftedFunctionKeys, c.vtShifted) << c.term;
}

// The two vt100 rows differ only in COLORTERM: "truecolor" lifts the depth from Eight to Sixteen.
// It stops there because 24-bit colour is kept apart, in trueColour.
INSTANTIATE_TEST_SUITE_P(KnownTerminals, Profiles, testing::Values(
    ProfileCase{"xterm-256color", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"xterm", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"tmux-256color", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"screen", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"rxvt-unicode-256color", "", ColourDepth::Sixteen, false, true},
    ProfileCase{"linux", "", ColourDepth::Eight, true, true},
    ProfileCase{"vt100", "", ColourDepth::Eight, false, false},
    ProfileCase{"mlterm", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"mlterm-256color", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"vt100", "truecolor", ColourDepth::Sixteen, false, false},
    ProfileCase{"dumb", "", ColourDepth::Eight, false, false},
    ProfileCase{"", "", ColourDepth::Eight, false, false}));

TEST(Profiles, TrueColourOnlyWhereColorTermSaysSo) {
  for (const char* colorTerm : {"truecolor", "24bit"}) EXPECT_TRUE(ProfileFor("xterm-256color", colorTerm, false).trueColour);
  for (const char* colorTerm : {"", "1", "yes", "256color"})
    EXPECT_FALSE(ProfileFor("xterm-256color", colorTerm, false).trueColour) << colorTerm;
}

TEST(Profiles, PcPaletteIsSentAs24BitColourOnlyWhereTheTerminalShowsIt) {
  const TerminalProfile trueColour = ProfileFor("xterm-256color", "truecolor", false);
  EXPECT_EQ(ColoursFor(trueColour, Palette::Pc), ColourDepth::TrueColour);
  // The terminal's own palette stays at sixteen colours even where 24-bit colour is available.
  EXPECT_EQ(ColoursFor(trueColour, Palette::Terminal), ColourDepth::Sixteen);
  EXPECT_EQ(ColoursFor(ProfileFor("xterm-256color", "", false), Palette::Pc), ColourDepth::Sixteen);
  EXPECT_EQ(ColoursFor(ProfileFor("linux", "", false), Palette::Pc), ColourDepth::Eight);
}

// A title is set only where the terminal's title stack gives the user's back at the end.
TEST(Profiles, TitleOnlyWhereItCanBeGivenBack) {
  for (const char* term : {"xterm", "xterm-256color", "xterm-kitty", "tmux-256color", "foot", "alacritty"})
    EXPECT_TRUE(ProfileFor(term, "", false).title) << term;
  for (const char* term : {"rxvt-unicode-256color", "st-256color", "st", "screen", "linux", "vt100", "mlterm", ""})
    EXPECT_FALSE(ProfileFor(term, "", false).title) << term;
}

// GNU screen inside tmux, tmux inside GNU screen: the pass-through is the innermost one's.
TEST(Profiles, InnermostMultiplexerIsTheNearerServerAmongTheAncestors) {
  // The server's process id is the second comma-separated field of TMUX, 4242 here, and the number
  // that starts STY, 777 here.
  const std::string tmux = "/tmp/tmux-1000/default,4242,0", screen = "777.pts-3.host";
  struct Case {
    std::string tmux, sty;
    std::vector<int> ancestors;
    Multiplexer innermost;
  };
  // Ancestors run from the nearest outwards: in {900, 777, 500, 4242} screen's 777 comes before
  // tmux's 4242, so Screen is innermost. With one variable set, an empty list is enough to accept
  // it; with both set, one of the ids has to be found.
  const Case cases[] = {
      {"", "", {}, Multiplexer::None},
      {tmux, "", {}, Multiplexer::Tmux},
      {"", screen, {}, Multiplexer::Screen},
      {tmux, screen, {900, 777, 500, 4242}, Multiplexer::Screen},
      {tmux, screen, {900, 4242, 777}, Multiplexer::Tmux},
      {tmux, screen, {900, 901}, Multiplexer::None},  // neither is a parent: su, sudo, a new session
      {"garbage", screen, {4242}, Multiplexer::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InnermostMultiplexer(c.tmux, c.sty, c.ancestors), c.innermost) << c.tmux << " | " << c.sty;
}

TEST(Profiles, OnlyMltermSendsEscBeforeItsAltKeys) {
  EXPECT_TRUE(DecoderOptionsFor(ProfileFor("mlterm", "", false)).escBeforeAltSequences);
  for (const char* term : {"xterm-256color", "tmux-256color", "rxvt-unicode-256color", "linux"})
    EXPECT_FALSE(DecoderOptionsFor(ProfileFor(term, "", false)).escBeforeAltSequences) << term;
}

// A lone Esc and the start of a key sequence begin with the same byte, and over a network the rest
// of a sequence can arrive late.
TEST(Profiles, RemoteSessionsWaitLongerAfterEsc) {
  EXPECT_EQ(ProfileFor("xterm", "", false).escTimeout, std::chrono::milliseconds(50));
  EXPECT_EQ(ProfileFor("xterm", "", true).escTimeout, std::chrono::milliseconds(200));
}

}  // namespace
