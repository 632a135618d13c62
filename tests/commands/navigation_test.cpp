/*
 * Presses named keys in a booted editor and checks where the cursor and the page end up. Tests
 * that need text store it with SetLine, place the cursor with CursorAt, press the key, then
 * compare the screen and the editor's state. Rows, columns and lines count from 1, but TopOffset
 * counts the lines above the page, so the current line is TopOffset plus the cursor row.
 */
#include "commands/navigation.h"

#include <gtest/gtest.h>

#include "commands/cursor_at.h"
#include "frame/message_file.h"
#include "support/editor_test.h"

namespace {

using Navigation = BootedEditor;

TEST_F(Navigation, AltZeroShowsTheLastLineAndGoesToTheLineAskedFor) {
  for (int n = 1; n <= 30; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
  CursorAt(s, 4, 6);
  s.Press({"Alt-0"});
  const std::string prompt = ReadMessage(s.ed, GoToLineRecord);
  // find counts from 0 and columns from 1, so a marker at index 10 stands in column 11 and the
  // answer area starts in column 12.
  const int answerColumn = static_cast<int>(prompt.find(PromptMarker)) + 2;
  EXPECT_EQ(s.Text(22, 1, answerColumn - 1), prompt.substr(0, static_cast<std::size_t>(answerColumn - 1)));
  EXPECT_EQ(s.Text(22, answerColumn, 4), " 30 ");
  EXPECT_EQ(s.CursorCol(), answerColumn + 5);
  s.Type("25");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TopOffset, 24);
  EXPECT_EQ(s.Text(1, 1, 7), "line 25");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  for (const char* outside : {"31", "0", "-2"}) {
    s.Press({"Alt-0"});
    s.Type(outside);
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.TopOffset, 24) << outside;  // the view stays; the page is redrawn
    EXPECT_EQ(s.Text(22, 1, 10), std::string(10, ' '));
  }
}

TEST_F(Navigation, CtrlRightGoesToTheColumnAfterTheNextSpace) {
  const struct {
    int from, to;
  } moves[] = {{1, 5}, {4, 9}, {5, 9}, {9, 9}, {12, 12}};  // on a space: past the next one
  // The spaces are in columns 4 and 8. The search starts right of the cursor, so from 4 it finds 8
  // and lands on 9; from 9 it finds none and the cursor stays.
  s.SetLine(1, "one two three", Uniform(7));
  for (const auto& move : moves) {
    CursorAt(s, 1, move.from);
    s.Press({"Ctrl-Right"});
    EXPECT_EQ(s.CursorCol(), move.to) << move.from;
  }
  CursorAt(s, 1, 1);
  s.Press({"Ctrl-Right"});
  EXPECT_EQ(s.Text(24, 6, 4), "   5");  // the status row follows the cursor
  s.SetLine(2, std::string(79, 'x') + " ", Uniform(7));  // the only space is in column 80
  CursorAt(s, 2, 3);
  s.Press({"Ctrl-Right"});
  EXPECT_EQ(s.CursorCol(), 3);
}

TEST_F(Navigation, CtrlLeftGoesToTheLastCharacterBeforeThePreviousSpace) {
  const struct {
    int from, to;
  } moves[] = {{6, 3}, {3, 3}, {12, 7}, {7, 3}, {30, 7}, {1, 1}};
  // From 12 and 30 the space in column 8 is found and the cursor lands on 7; from 3 and 1 there is
  // no space to the left.
  s.SetLine(1, "one two three", Uniform(7));
  for (const auto& move : moves) {
    CursorAt(s, 1, move.from);
    s.Press({"Ctrl-Left"});
    EXPECT_EQ(s.CursorCol(), move.to) << move.from;
  }
  s.SetLine(2, " leading", Uniform(7));  // a space in column 1 is never found
  CursorAt(s, 2, 5);
  s.Press({"Ctrl-Left"});
  EXPECT_EQ(s.CursorCol(), 5);
}

TEST_F(Navigation, TabJumpsToTheNextStopOfTheRulerAndTypesNothing) {
  s.ed.TabRuler = "    +    +   +";  // stops at 5, 10 and 14
  const struct {
    int from, to;
  } moves[] = {{1, 5}, {5, 10}, {7, 10}, {13, 14}, {14, 14}, {15, 15}, {40, 40}};
  // A stop under the cursor does not count: 5 goes on to 10, but 14 is the last stop and stays
  // put.
  for (const auto& move : moves) {
    CursorAt(s, 3, move.from);
    s.Press({"Tab"});
    EXPECT_EQ(s.CursorCol(), move.to) << move.from;
  }
  EXPECT_EQ(s.ed.TextLines(3), " ");
}

TEST_F(Navigation, TheShippedRulerHasAStopEveryEightColumns) {
  s.Press({"Tab", "Tab"});
  EXPECT_EQ(s.CursorCol(), 17);
}

TEST_F(Navigation, AltF1TakesTheLineAsTabRulerUnlessItBeginsWithAStop) {
  s.SetLine(1, "  +  +", Uniform(7));
  s.SetLine(2, "+ + +", Uniform(7));
  s.SetLine(3, "no stops", Uniform(7));
  CursorAt(s, 1, 4);
  const int beeps = s.console.Beeps();
  s.Press({"Alt-F1"});
  EXPECT_EQ(s.ed.TabRuler, "  +  +");
  EXPECT_EQ(s.console.Beeps(), beeps + 1);
  EXPECT_EQ(s.CursorCol(), 4);
  // From column 1 the two tabs reach 3 and then 6, which shows that the new ruler is in force.
  s.Press({"Home", "Tab", "Tab"});
  EXPECT_EQ(s.CursorCol(), 6);

  CursorAt(s, 2, 2);
  const int before = s.console.Beeps();
  s.Press({"Alt-F1"});
  EXPECT_EQ(s.ed.TabRuler, "  +  +");
  EXPECT_EQ(s.console.Beeps(), before);
  EXPECT_EQ(s.CursorRow(), 2);

  CursorAt(s, 3, 2);
  s.Press({"Alt-F1"});
  EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, NoTabStopRecord));
  s.Press({"x"});
  EXPECT_EQ(s.CursorRow(), 1);  // restarted; the key only ended the message
  EXPECT_EQ(s.ed.TextLines(3), "no stops");
  EXPECT_EQ(s.ed.TabRuler, "  +  +");
}

TEST_F(Navigation, CtrlCShowsThePageAfterTheNextPageBreakLine) {
  s.SetLine(3, "~P ", Uniform(7));  // not exactly "~P"
  s.SetLine(30, "~P", Uniform(7));
  s.SetLine(31, "page two", Uniform(7));
  s.SetLine(60, "~P", Uniform(7));
  s.SetLine(61, "page three", Uniform(7));
  CursorAt(s, 2, 5);
  s.Press({"Ctrl-C"});
  EXPECT_EQ(s.ed.TopOffset, 30);
  EXPECT_EQ(s.Text(1, 1, 8), "page two");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  s.ed.TopOffset = 29;  // the current line is a page break itself: the next one is taken
  s.Press({"Alt-F2", "Home", "Ctrl-C"});
  EXPECT_EQ(s.ed.TopOffset, 60);
  s.Press({"Ctrl-C"});  // none below: the view stays
  EXPECT_EQ(s.ed.TopOffset, 60);
  EXPECT_EQ(s.Text(1, 1, 10), "page three");
}

}  // namespace
