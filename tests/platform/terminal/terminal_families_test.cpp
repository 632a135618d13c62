// Each family of terminals as its terminfo entry describes it: what is sent on the way in and
// out, how the renderer erases, and that every key the entry names arrives as that key.
#include <gtest/gtest.h>

#include <string>

#include "frame/key_names.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_renderer.h"
#include "platform/terminal/terminal_modes.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminfo.h"

namespace {

struct Family {
  std::string term;
  bool usable, backgroundErase, title;
  std::string keypadOn;
  CursorShapes shapes;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.term; }

class Families : public testing::TestWithParam<Family> {
 protected:
  void SetUp() override {
    if (!ReadTerminfo(GetParam().term)) GTEST_SKIP() << "no terminfo entry " << GetParam().term << " (ncurses-term)";
  }
  const TerminalProfile profile = ProfileFor(GetParam().term, "", false);
};

TEST_P(Families, FactsComeFromTheEntry) {
  const Family& f = GetParam();
  EXPECT_EQ(profile.cursorAddressing, f.usable);
  EXPECT_EQ(profile.backgroundErase, f.backgroundErase);
  EXPECT_EQ(profile.title, f.title);
  EXPECT_EQ(profile.keypadOn, f.keypadOn);
  EXPECT_EQ(profile.cursorShapes, f.shapes);
  // Only where the answer can come: rxvt-unicode prints part of the cursor-style question.
  EXPECT_EQ(TerminalQueries(profile).find("\x1bP") != std::string::npos, f.shapes == CursorShapes::Decscusr);
}

TEST_P(Families, KeypadModeIsSetOnEntryAndUndoneOnTheWayOut) {
  const std::string enter = EnterModes(profile, false), leave = LeaveModes(profile, {}, false);
  EXPECT_NE(enter.find(profile.keypadOn), std::string::npos);
  EXPECT_NE(leave.find(profile.keypadOff), std::string::npos);
  EXPECT_EQ(profile.keypadOn.empty(), profile.keypadOff.empty());
}

// Where erased cells keep the terminal's own background, nothing is left to an erase.
TEST_P(Families, BlankAreasAreErasedOnlyWhereErasingTakesTheBackground) {
  Screen screen;
  ScreenRenderer renderer(profile.colours, profile.cursorShapes, profile.backgroundErase);
  const TerminalSize size{27, 82};
  renderer.Render(FrameOf(screen), size);
  screen.SetColour(7, 1, 4);  // every cell and the margins change colour
  screen.ClearScreen();
  const std::string out = renderer.Render(FrameOf(screen), size);
  EXPECT_EQ(out.find("X") != std::string::npos, profile.backgroundErase) << out.substr(0, 80);
  EXPECT_EQ(out.find("\x1b[K") != std::string::npos, profile.backgroundErase);
  EXPECT_EQ(out.find("\x1b[J") != std::string::npos, profile.backgroundErase);
  if (!profile.backgroundErase) {
    EXPECT_GE(out.size(), 27u * 82u);
  }
}

TEST_P(Families, EveryKeyOfTheEntryArrivesAsThatKey) {
  KeyDecoder decoder(DecoderOptionsFor(profile));
  const KeyDecoder::TimePoint start{};
  for (const auto& [bytes, key] : profile.keys) {
    // rxvt sends F11 and F12 as Shift-F1 and Shift-F2 do: the shifted keys win there.
    const bool shifted = profile.vtShiftedFunctionKeys && (bytes == "\x1b[23~" || bytes == "\x1b[24~");
    decoder.Feed(bytes, start);
    const auto event = decoder.Next(start + std::chrono::seconds(1));
    ASSERT_TRUE(event) << KeyName(key);
    EXPECT_EQ(event->key, shifted ? *KeyByName(bytes == "\x1b[23~" ? "Shift-F1" : "Shift-F2") : key) << KeyName(key);
  }
  EXPECT_EQ(profile.keys.empty(), !GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(Terminfo, Families, testing::Values(
    Family{"xterm", true, true, true, "\x1b[?1h\x1b=", CursorShapes::Decscusr},
    Family{"xterm-256color", true, true, true, "\x1b[?1h\x1b=", CursorShapes::Decscusr},
    Family{"screen", true, false, false, "\x1b[?1h\x1b=", CursorShapes::Decscusr},
    Family{"tmux-256color", true, false, true, "\x1b[?1h\x1b=", CursorShapes::Decscusr},
    Family{"st-256color", true, true, false, "\x1b[?1h\x1b=", CursorShapes::Decscusr},
    Family{"rxvt-unicode-256color", true, true, false, "\x1b=", CursorShapes::DrawnInCells},
    Family{"linux", true, true, false, "", CursorShapes::LinuxConsole},
    Family{"dumb", false, false, false, "", CursorShapes::Decscusr}));

TEST(Families, UnknownTermGetsXtermsFactsAndNoTermNone) {
  const TerminalProfile unknown = ProfileFor("no-such-terminal-anywhere", "", false);
  const TerminalProfile xterm = ProfileFor("xterm", "", false);
  EXPECT_TRUE(unknown.cursorAddressing);
  EXPECT_EQ(unknown.keys, xterm.keys);
  EXPECT_EQ(unknown.keypadOn, xterm.keypadOn);
  EXPECT_FALSE(unknown.title);
  EXPECT_FALSE(ProfileFor("", "", false).cursorAddressing);
}

}  // namespace
