#include "platform/terminal/terminal_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProfileCase {
  std::string term, colorTerm;
  ColourDepth colours;
  bool linuxConsole, vtShifted;
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << "TERM=" << c.term << " COLORTERM=" << c.colorTerm; }

class Profiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(Profiles, FollowTermAndColorTerm) {
  const ProfileCase& c = GetParam();
  const TerminalProfile profile = ProfileFor(c.term, c.colorTerm, false);
  EXPECT_EQ(profile.colours, c.colours) << c.term;
  EXPECT_EQ(profile.cursorShapes == CursorShapes::LinuxConsole, c.linuxConsole) << c.term;
  EXPECT_EQ(profile.xtermControls, !c.linuxConsole) << c.term;
  EXPECT_EQ(profile.vtShiftedFunctionKeys, c.vtShifted) << c.term;
}

INSTANTIATE_TEST_SUITE_P(KnownTerminals, Profiles, testing::Values(
    ProfileCase{"xterm-256color", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"xterm", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"tmux-256color", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"screen", "", ColourDepth::Sixteen, false, false},
    ProfileCase{"rxvt-unicode-256color", "", ColourDepth::Sixteen, false, true},
    ProfileCase{"linux", "", ColourDepth::Eight, true, true},
    ProfileCase{"vt100", "", ColourDepth::Eight, false, false},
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

TEST(Profiles, RemoteSessionsWaitLongerAfterEsc) {
  EXPECT_EQ(ProfileFor("xterm", "", false).escTimeout, std::chrono::milliseconds(50));
  EXPECT_EQ(ProfileFor("xterm", "", true).escTimeout, std::chrono::milliseconds(200));
}

}  // namespace
