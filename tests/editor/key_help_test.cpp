#include <gtest/gtest.h>

#include "frame/message_file.h"
#include "support/editor_test.h"

using KeyHelp = BootedEditor;

namespace {

void ExpectPair(Session& s, int first) {
  EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, first)) << first;
  EXPECT_EQ(s.Text(25, 1, MessageLength), ReadMessage(s.ed, first + 1)) << first;
}

}  // namespace

TEST_F(KeyHelp, F9StepsThroughTheThreePairs) {
  ExpectPair(s, 43);
  s.Press({"F9"});
  ExpectPair(s, 45);
  s.Press({"F9"});
  ExpectPair(s, 47);
  s.Press({"F9"});
  ExpectPair(s, 43);
}

TEST_F(KeyHelp, ARedrawKeepsThePairInTheScreenColour) {
  s.Press({"F9"});
  s.ed.ScreenColour = 3;
  s.Press({"PgUp"});
  ExpectPair(s, 45);
  EXPECT_EQ(s.Colour(23, 1), 3);
  EXPECT_EQ(s.Colour(24, 12), 3);
  EXPECT_EQ(s.Colour(24, 4), 11);
}

TEST_F(KeyHelp, OnTwentyFourRowsF9StepsThroughTheSixLinesOnRow23) {
  s.console.ShowRows(24);
  s.Press({"PgUp"});
  for (int record : {43, 44, 45, 46, 47, 48, 43}) {
    EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, record)) << record;
    s.Press({"F9"});
  }
}

// The terminal grows from 24 rows to 25 and back while the editor waits: the reminder rows
// show the place in the reminders they showed, and F9 goes on from there.
TEST_F(KeyHelp, AResizeDrawsTheRemindersForTheRowsNowShown) {
  s.console.ShowRows(24);
  s.Press({"PgUp", "F9"});
  ASSERT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, 44));
  s.console.ChangeShownRows(25);
  ExpectPair(s, 43);
  s.Press({"F9"});
  ExpectPair(s, 45);
  s.console.ChangeShownRows(24);
  EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, 45));
  s.Press({"F9"});
  EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, 46));
}

// A question waiting: it stays with its cursor; the reminders follow the rows all the same.
TEST_F(KeyHelp, AResizeWhileAQuestionWaitsKeepsTheQuestion) {
  s.console.ShowRows(24);
  s.Press({"PgUp"});
  s.Press({"Alt-F6"});
  const std::string question = s.Text(22, 1, 79);
  ASSERT_NE(question.find("Confirm Y/N ?"), std::string::npos) << question;
  const int row = s.ed.screen.ScreenRow(), col = s.ed.screen.ScreenCol();
  s.console.ChangeShownRows(25);
  EXPECT_EQ(s.Text(22, 1, 79), question);
  EXPECT_EQ(s.ed.screen.ScreenRow() * 100 + s.ed.screen.ScreenCol(), row * 100 + col);
  ExpectPair(s, 43);
  s.Press({"n"});
  ExpectPair(s, 43);
}

// Rows 23 and 25 holding something else (a help page) are left as they are.
TEST_F(KeyHelp, AResizeLeavesRowsThatShowNoReminders) {
  s.Press({"F10"});
  const std::string row23 = s.Text(23, 1, 79), row25 = s.Text(25, 1, 79);
  s.console.ChangeShownRows(24);
  s.console.ChangeShownRows(25);
  EXPECT_EQ(s.Text(23, 1, 79), row23);
  EXPECT_EQ(s.Text(25, 1, 79), row25);
}
