/*
 * Checks the terminal profile worked out from TERM, COLORTERM and a remote-session flag: a table
 * of terminals covers colours, cursor shapes and key handling, and a separate test covers the wait
 * after Esc.
 */
#include "platform/terminal_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProfileCase {
  std::string term, colorTerm;
  ColourDepth colours;
  bool linuxConsole, vtShifted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ProfileCase's namespace;
// without it a failing case is listed as raw bytes.
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << "TERM=" << c.term << " COLORTERM=" << c.colorTerm; }

class Profiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(Profiles, FollowTermAndColorTerm) {
  const ProfileCase& c = GetParam();
  const TerminalProfile profile = ProfileFor(c.term, c.colorTerm, false);
  EXPECT_EQ(profile.colours, c.colours) << c.term;
  EXPECT_EQ(profile.cursorShapes == CursorShapes::LinuxConsole, c.linuxConsole) << c.term;
  // No column of its own: the rows for "dumb" and an empty TERM have linuxConsole false, so they
  // too expect xtermControls true.
  EXPECT_EQ(profile.xtermControls, !c.linuxConsole) << c.term;
  EXPECT_EQ(profile.vtShiftedFunctionKeys, c.vtShifted) << c.term;
}

// The two vt100 rows differ only in COLORTERM: "truecolor" lifts the expected depth from Eight to
// Sixteen.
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

TEST(Profiles, RemoteSessionsWaitLongerAfterEsc) {
  EXPECT_EQ(ProfileFor("xterm", "", false).escTimeout, std::chrono::milliseconds(50));
  EXPECT_EQ(ProfileFor("xterm", "", true).escTimeout, std::chrono::milliseconds(200));
}

}  // namespace
