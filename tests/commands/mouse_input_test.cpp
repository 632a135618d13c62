#include "commands/mouse_input.h"

#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"
#include "support/session.h"

namespace {

std::string At(int row, int col) { return "@" + std::to_string(row) + "," + std::to_string(col); }
std::string Click(int row, int col) { return "Press" + At(row, col) + " Release" + At(row, col); }

// The column of a reminder on a key-help row, from 1.
int ColumnOf(const Session& s, int row, const std::string& reminder) {
  const std::size_t at = s.Row(row).find(reminder);
  EXPECT_NE(at, std::string::npos) << reminder;
  return static_cast<int>(at) + 1;
}

void FillLines(Session& s, int count) {
  for (int n = 1; n <= count; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(3));
  s.Press({"Ctrl-PgUp"});  // the whole screen drawn afresh
}

struct ClickCase {
  std::string script;
  int row, col;  // where the cursor is then
};

// From row 2, column 3: clicks on the page move the cursor there; the message and status
// rows, other buttons and cells off the 25x80 screen leave it.
TEST(MouseClick, PutsTheCursorWhereThePageWasClickedAndIgnoresTheRest) {
  for (const ClickCase& c : {ClickCase{Click(5, 10), 5, 10}, ClickCase{Click(21, 80), 21, 80}, ClickCase{Click(1, 1), 1, 1},
                             ClickCase{Click(22, 5), 2, 3}, ClickCase{Click(24, 5), 2, 3}, ClickCase{Click(30, 5), 2, 3},
                             ClickCase{Click(5, 81), 2, 3}, ClickCase{"Press-Right@5,10 Release-Right@5,10", 2, 3},
                             ClickCase{"Press-Middle@5,10", 2, 3}, ClickCase{"Release@5,10 Drag@6,6", 2, 3}}) {
    Session s;
    s.Boot();
    s.Press({"Down", "Right", "Right"});
    s.Play(c.script);
    EXPECT_EQ(s.CursorRow(), c.row) << c.script;
    EXPECT_EQ(s.CursorCol(), c.col) << c.script;
    EXPECT_EQ(s.ed.TextLines(1), " ") << c.script;  // nothing typed
  }
}

TEST(MouseClick, RefreshesTheStatusRowAndEndsAnInsertionFirst) {
  Session s;
  s.Boot();
  s.SetLine(3, "abc", Uniform(7));
  s.Press({"Alt-F2"});
  s.Play("Press@3,2 Ins \"XY\" " + Click(7, 4));
  EXPECT_EQ(s.ed.TextLines(3), "aXYbc");
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorCol(), 4);
  EXPECT_NE(s.Row(24).find("7"), std::string::npos);
  s.Type("z");  // overwriting again, on the clicked line
  EXPECT_EQ(s.ed.TextLines(7).substr(3, 1), "z");
  EXPECT_EQ(s.ed.TextLines(3), "aXYbc");
}

TEST(MouseWheel, MovesThePageThreeLinesANotchWithinWherePgUpAndPgDnGo) {
  Session s;
  s.Customise({{9, "30"}});  // a store of 30 lines: PgDn goes no further than line 10 on top
  s.Boot();
  FillLines(s, 27);
  s.Play("Press@4,6 Release@4,6 WheelDown@10,10 WheelDown@23,1");
  EXPECT_EQ(s.ed.TopOffset, 2 * WheelLines);
  EXPECT_EQ(s.Row(1).substr(0, 7), "line 7 ");
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CursorCol(), 6);
  s.Play("WheelDown@1,1 WheelDown@1,1");
  EXPECT_EQ(s.ed.TopOffset, 30 - 21);
  s.Play("WheelUp@1,1 WheelUp@1,1 WheelUp@1,1 WheelUp@1,1");
  EXPECT_EQ(s.ed.TopOffset, 0);
  EXPECT_EQ(s.CursorRow(), 4);
}

TEST(MouseDrag, MarksTheBlockFromWhereItBeganToWhereItEndedInMarkColour) {
  Session s;
  s.Customise({{25, "14"}});
  s.Boot();
  FillLines(s, 10);
  s.Play("Press@3,4 Drag@3,6 Drag@4,5 Drag@6,7 Release@6,7");
  EXPECT_EQ(s.ed.BlockStart, 3);
  EXPECT_EQ(s.ed.BlockStartCol, 4);
  EXPECT_EQ(s.ed.BlockEnd, 6);
  EXPECT_EQ(s.ed.BlockEndCol, 7);
  EXPECT_EQ(s.Colour(3, 1) & 15, 14);
  EXPECT_EQ(s.Colour(6, 1) & 15, 14);
  EXPECT_EQ(s.Colour(4, 1) & 15, 3);  // passed over, no longer the end
  EXPECT_EQ(s.CursorRow(), 6);
  EXPECT_EQ(s.CursorCol(), 7);
  s.Play(Click(9, 1) + " Shift-F9 y");  // the marks serve the block commands as F1 and F2 would
  EXPECT_EQ(s.ed.TextLines(10), "line 3");
  EXPECT_EQ(s.ed.TextLines(13), "line 6");
}

struct DragCase {
  std::string script;
  int topOffset, blockStart, blockEnd, cursorRow;
};

TEST(MouseDrag, MarksOnceItLeavesItsLineAndMovesThePageOnPastItsEdges) {
  const std::string down = "Press@20,2 Drag@22,2 Drag@24,2 Drag@23,2";
  for (const DragCase& c : {DragCase{"Press@2,1 Drag@2,9 Release@2,9", 0, 0, 0, 2},
                            DragCase{"Press@2,1 Release@5,3", 0, 2, 5, 5},  // no motion reported
                            DragCase{"Press@6,1 Drag@3,1 Release@3,1", 0, 6, 3, 3},
                            DragCase{"Press@3,1 Drag@5,1 Drag@3,4 Release@3,4", 0, 3, 3, 3},
                            DragCase{"Press@24,1 Drag@5,5 Release@5,5", 0, 0, 0, 1},
                            DragCase{down, 3, 20, 24, 21},
                            DragCase{down + " Drag@1,2 Drag@1,2 Release@1,2", 1, 20, 2, 1}}) {
    Session s;
    s.Boot();
    FillLines(s, 60);
    s.Play(c.script);
    EXPECT_EQ(s.ed.TopOffset, c.topOffset) << c.script;
    EXPECT_EQ(s.ed.BlockStart, c.blockStart) << c.script;
    EXPECT_EQ(s.ed.BlockEnd, c.blockEnd) << c.script;
    EXPECT_EQ(s.CursorRow(), c.cursorRow) << c.script;
  }
}

TEST(MouseDrag, MarksNothingOnTheReserveLinesAsF2MarksNothingThere) {
  Session s;
  s.Customise({{9, "30"}});  // lines 28 to 30 are the reserve
  s.Boot();
  FillLines(s, 27);
  s.Play("WheelDown@1,1 WheelDown@1,1 WheelDown@1,1 Press@2,1 Drag@20,1 Release@20,1");
  EXPECT_EQ(s.ed.TopOffset, 9);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_EQ(s.CursorRow(), 20);
  s.Play("Press@2,1 Drag@18,4 Release@18,4");
  EXPECT_EQ(s.ed.BlockStart, 11);
  EXPECT_EQ(s.ed.BlockEnd, 27);
}

TEST(MouseKeyHelp, AClickOnAReminderPressesItsKey) {
  Session s;
  s.Boot();
  FillLines(s, 3);
  s.Play("Press@2,1 Release@2,1");
  s.Play(Click(23, ColumnOf(s, 23, "F3 open line") + 5));
  EXPECT_EQ(s.ed.TextLines(3), " ");  // F3 opened a line below line 2
  EXPECT_EQ(s.ed.TextLines(4), "line 3");
  s.Play(Click(25, ColumnOf(s, 25, "F9 more")));
  EXPECT_EQ(s.ed.KeyHelpSet, 2);
  EXPECT_EQ(s.Row(23).substr(0, 6), "Shift+");
  const int16_t set = s.ed.KeyHelpSet;
  s.Play(Click(23, 1) + " " + Click(25, 80));  // the modifier and the blanks press nothing
  EXPECT_EQ(s.ed.KeyHelpSet, set);
  // Alt-F2 shows the page alone: rows without their reminders press nothing.
  s.Play("Alt-F2 " + Click(25, ColumnOf(s, 25, "F8 move")));
  EXPECT_EQ(s.ed.KeyHelpSet, set);
  EXPECT_EQ(s.Row(22).find("move"), std::string::npos);
}

// On 24 rows F9 steps through the reminder lines one at a time on row 23.
TEST(MouseKeyHelp, OnATerminalARowShortTheLineRow23ShowsIsRead) {
  Session s;
  s.console.ShowRows(24);
  s.Boot();
  s.Press({"F9", "F9"});
  ASSERT_EQ(s.Row(23).substr(0, 6), "Shift+");
  FillLines(s, 30);
  s.Play(Click(5, 1) + " " + Click(23, ColumnOf(s, 23, "F6 line to top")));
  EXPECT_EQ(s.ed.TopOffset, 4);  // Shift-F6: line 5 to the top
}

// While a question or a help page waits for a key, a click is passed by and the next key
// answers.
TEST(MouseElsewhere, AClickAnswersNothingAndIsNeverTyped) {
  Session s;
  s.Boot();
  s.Play("\"abc\" Alt-F6 " + Click(22, 3) + " " + Click(5, 5));
  EXPECT_NE(s.Row(22).find("sure"), std::string::npos);
  s.Press({"n"});
  EXPECT_EQ(s.ed.TextLines(1), "abc");
  s.Press({"F10"});
  const std::string helpPage = s.Row(5);
  s.Play(Click(5, 5) + " WheelDown@5,5 " + Click(23, 1));
  EXPECT_EQ(s.Row(5), helpPage);
  s.Press({"Esc"});
  EXPECT_EQ(s.ed.TextLines(1), "abc");
}

TEST(MouseSetting, MouseOffLeavesTheMouseToTheTerminal) {
  for (const auto& [line, wanted] : {std::pair{"", MouseChoice::Default}, std::pair{"MOUSE=off", MouseChoice::Off},
                                     std::pair{"MOUSE=ON", MouseChoice::On}, std::pair{"MOUSE=maybe", MouseChoice::Default}}) {
    Session s;
    s.Customise({{40, line}});
    s.Boot();
    EXPECT_EQ(s.console.MouseWanted(), wanted) << line;
  }
}

}  // namespace
