#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"

namespace {

const std::string MarkMessage = "Mark a block (F1 & F2) & retry.  Hit + now";

void NumberLines(Session& s, int first, int last) {
  for (int n = first; n <= last; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(n % 15 + 1));
}

using BlockLines = BootedEditor;

TEST_F(BlockLines, ShiftF10DeletesTheBlockAndGoesBackToTheViewOfF1) {
  NumberLines(s, 1, 60);
  s.Press({"PgDn"});
  MarkBlock(s, 3, 7, 5, 2);  // lines 24 to 26
  s.Press({"PgUp", "Shift-F10"});
  EXPECT_EQ(s.ed.TextLines(24), "line 27");
  EXPECT_EQ(s.ed.ColourLines(24), Uniform(27 % 15 + 1));
  EXPECT_EQ(s.ed.TextLines(57), "line 60");
  EXPECT_EQ(s.ed.TopOffset, 21);
  EXPECT_EQ(s.Text(3, 1, 7), "line 27");
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

// A line pushed into the last slot before the reserve moves up with the rest: the slots a
// delete empties at the end become vacant, and the saved document holds each line once.
TEST_F(SmallStore, ShiftF10LeavesVacantSlotsAtTheEndOfTheStore) {
  NumberLines(s, 1, 186);
  s.Press({"PgUp"});
  PutCursor(s, 10, 1);
  s.Press({"Alt-U"});
  ASSERT_EQ(s.ed.TextLines(187), "line 186");
  MarkBlock(s, 1, 1, 1, 1);
  s.Press({"Shift-F10"});
  EXPECT_EQ(s.ed.TextLines(186), "line 186");
  EXPECT_EQ(s.ed.TextLines(187), std::string(1, VacantMark));
  s.Queue({"F8", "y"});
  s.Type("OUT\r");
  const std::string saved = s.ReadFile("OUT");
  EXPECT_TRUE(saved.ends_with("line 185\r\nline 186\r\n\x1a")) << saved.substr(saved.size() - 40);
}

TEST_F(BlockLines, ShiftF10OnAOneLineBlockDeletesThatLine) {
  NumberLines(s, 1, 5);
  s.Press({"PgUp"});
  MarkBlock(s, 2, 1, 2, 1);
  s.Press({"Shift-F10"});
  EXPECT_EQ(s.ed.TextLines(2), "line 3");
  EXPECT_EQ(s.ed.TextLines(4), "line 5");
}

// Every command that needs a whole block says so when F2 stands above F1, waits for a key
// and changes nothing.
class ReversedBlock : public testing::TestWithParam<const char*> {
 protected:
  Session s;
};

TEST_P(ReversedBlock, IsRefusedWithTheMarkMessage) {
  s.Boot();
  NumberLines(s, 1, 5);
  s.Press({"PgUp"});
  MarkBlock(s, 4, 2, 2, 6);
  PutCursor(s, 3, 8);
  s.Press({GetParam()});
  EXPECT_EQ(s.Text(22, 1, static_cast<int>(MarkMessage.size())), MarkMessage);
  s.Press({"x"});  // any key ends the message and is not typed
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(s.ed.TextLines(n), "line " + std::to_string(n)) << n;
  EXPECT_EQ(s.ed.BlockStart, 4);
  EXPECT_EQ(s.ed.BlockEnd, 2);
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 8);
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, ReversedBlock,
                         testing::Values("Shift-F10", "Alt-F", "Alt-D", "Alt-I", "Alt-M", "Alt-P"));

TEST_F(BlockLines, AltTSwapsTheMarkedLinesWhicheverMarkIsHigher) {
  s.SetLine(2, "second", PerCharacter({1, 2, 3, 4, 5, 6}));
  s.SetLine(6, "sixth", Uniform(4));
  s.Press({"PgUp"});
  MarkBlock(s, 6, 1, 2, 3);
  s.Press({"Alt-T"});
  EXPECT_EQ(s.ed.TextLines(2), "sixth");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(4));
  EXPECT_EQ(s.ed.TextLines(6), "second");
  EXPECT_EQ(s.ed.ColourLines(6), PerCharacter({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_EQ(s.Colour(6, 3), 3);  // restart: the page shows the swap
}

TEST_F(BlockLines, AltTAndAltGWithoutBothMarksDoNothingSilently) {
  s.SetLine(2, "second", Uniform(4));
  s.Press({"PgUp"});
  PutCursor(s, 2, 3);
  s.Press({"F1"});
  for (const char* key : {"Alt-T", "Alt-G"}) {
    const int beeps = s.console.Beeps();
    PutCursor(s, 5, 5);
    s.Press({key});
    EXPECT_EQ(s.console.Beeps(), beeps) << key;
    EXPECT_EQ(s.ed.TextLines(2), "second") << key;
    EXPECT_EQ(s.ed.BlockStart, 2) << key;
    EXPECT_EQ(s.CursorRow(), 5) << key;
  }
}

TEST_F(BlockLines, AltGAppendsTheSecondMarkedLineToTheFirstCutTo80) {
  const std::string first(50, 'a'), second(50, 'b');
  s.SetLine(3, first, std::string(50, '\x02'));
  s.SetLine(7, second, Uniform(5));
  s.Press({"PgUp"});
  MarkBlock(s, 3, 1, 7, 1);
  s.Press({"Alt-G"});
  EXPECT_EQ(s.ed.TextLines(3), first + std::string(30, 'b'));
  EXPECT_EQ(s.ed.ColourLines(3), Uniform(s.ed.DefaultColour));
  EXPECT_EQ(s.ed.TextLines(7), second);
  EXPECT_EQ(s.ed.BlockStart, 0);

  // F1 below F2, and both on one line, work as well.
  s.SetLine(4, "top", Uniform(2));
  s.SetLine(5, "low", Uniform(2));
  MarkBlock(s, 5, 1, 4, 1);
  s.Press({"Alt-G"});
  EXPECT_EQ(s.ed.TextLines(5), "lowtop");
  MarkBlock(s, 4, 1, 4, 1);
  s.Press({"Alt-G"});
  EXPECT_EQ(s.ed.TextLines(4), "toptop");
}

}  // namespace
