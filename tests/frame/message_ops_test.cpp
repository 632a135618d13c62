/*
 * Runs the message-row dialogues with scripted keys: a yes/no question, a numbered message, the
 * check of a marked block and the entry of a number. A call given too few keys stays waiting with
 * its prompt on the screen, which is how the prompts themselves are examined.
 */
#include "frame/message_ops.h"

#include <gtest/gtest.h>

#include "frame/message_file.h"
#include "support/editor_test.h"

using MessageOps = BootedEditor;

TEST_F(MessageOps, ConfirmTakesOnlyYesAndBeepsTwice) {
  const std::pair<const char*, bool> answers[] = {{"Y", true}, {"y", true}, {"N", false}, {"Esc", false}, {"F1", false}, {"Enter", false}};
  for (auto [answer, yes] : answers) {
    const int before = s.console.Beeps();
    // Starts as the opposite of the expected answer, so a result that is not assigned fails the
    // test.
    bool confirmed = !yes;
    s.Call([&] { confirmed = Confirm(s.ed, "Load"); }, {answer});
    EXPECT_EQ(confirmed, yes) << answer;
    EXPECT_EQ(s.ed.Confirmed, yes) << answer;
    EXPECT_EQ(s.console.Beeps(), before + 2) << answer;
    EXPECT_EQ(s.CursorRow(), yes ? 22 : s.ed.CursorRow) << answer;
  }
}

TEST_F(MessageOps, ConfirmShowsTheQuestionBlinkingOnARedBorder) {
  s.Call([&] { Confirm(s.ed, "Save"); });  // waits for the answer with the question shown
  EXPECT_EQ(s.Text(22, 1, 19), "Save:Confirm Y/N ? ");
  // Colour 20 is 16 for blinking plus 4 for red, the same red as the border.
  EXPECT_EQ(s.Colour(22, 1), 20);
  EXPECT_EQ(s.ed.screen.Border(), 4);
}

TEST_F(MessageOps, ShowMessagePutsTheCursorAfterThePromptMarker) {
  ShowMessage(s.ed, 109);
  const auto marker = s.ed.MessageText.find(PromptMarker);
  ASSERT_NE(marker, std::string::npos);
  EXPECT_EQ(s.CursorRow(), 22);
  // The search counts from 0 and columns from 1: a marker at index 10 stands in column 11, and the
  // cursor belongs in 12.
  EXPECT_EQ(s.CursorCol(), static_cast<int>(marker) + 2);
  EXPECT_EQ(s.Colour(22, 1), 0);
  EXPECT_EQ(s.ed.screen.At(22, 1).Background(), 4);

  ShowMessage(s.ed, 53);  // a report, without a marker
  EXPECT_EQ(s.ed.MessageText.find(PromptMarker), std::string::npos);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST_F(MessageOps, CheckBlock) {
  struct Case {
    int start, end;
    bool valid;
  };
  // Both ends must be set and in order. A one-line block (5, 5) is valid, while (0, 5) fails
  // although 0 is below 5.
  for (auto [start, end, valid] : {Case{5, 5, true}, Case{2, 9, true}, Case{6, 5, false}, Case{0, 5, false}, Case{5, 0, false}}) {
    s.ed.BlockStart = static_cast<int16_t>(start);
    s.ed.BlockEnd = static_cast<int16_t>(end);
    bool checked = !valid;
    s.Call([&] { checked = CheckBlock(s.ed); });
    if (!valid) {
      EXPECT_EQ(s.Text(22, 1, 42), "Mark a block (F1 & F2) & retry.  Hit + now");
      // In the invalid cases the call waits behind its message, so this key must come before the
      // result is read.
      s.Press({"x"});
    }
    EXPECT_EQ(checked, valid) << start << "," << end;
    EXPECT_EQ(s.ed.BlockValid, valid) << start << "," << end;
  }
}

TEST_F(MessageOps, AskNumberRetriesUntilTheReplyIsAWholeNumber) {
  ShowMessage(s.ed, 109);
  int16_t number = 0;
  // Three replies in turn: "abc" is no number, 40000 is above the int16_t limit of 32767, and -12
  // is accepted.
  s.Call([&] { number = AskNumber(s.ed); }, {"a", "b", "c", "Enter", "4", "0", "0", "0", "0", "Enter", "-", "1", "2", "Enter"});
  EXPECT_EQ(number, -12);
  EXPECT_EQ(s.Text(23, 1, 16), "?Redo from start");
  EXPECT_EQ(s.Row(25), std::string(80, ' '));
}
