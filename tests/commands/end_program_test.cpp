#include <gtest/gtest.h>

#include "support/editor_test.h"

namespace {

TEST(EndProgram, AskedAgainOnceTheTypingIsSavedWhenAutoSaveIsOff) {
  Session s;
  s.Customise({{8, "3000"}});
  s.Boot();
  s.Type("a");
  s.Press({"Alt-F10"});
  EXPECT_EQ(s.Text(22, 1, 45), "Not ended: unsaved typing and AutoSave off. S");
  s.Press({"y"});  // meant for the question: it only takes the notice away
  EXPECT_FALSE(s.Ended());
  EXPECT_EQ(s.ed.TextLines(1), "a");
  EXPECT_EQ(s.Text(22, 1, 5), "     ");
  EXPECT_EQ(s.CursorRow(), 1);
  s.Queue({"F8", "y"});
  s.Type("KEEP\r");
  s.Press({"Alt-F10"});
  EXPECT_EQ(s.Text(22, 1, 19), "End: Are you sure! ");
  s.Press({"y"});
  EXPECT_TRUE(s.Ended());
}

TEST(EndProgram, HoldsTheFarewellAMomentAndLeavesAClearedScreen) {
  Session s;
  s.Customise({{8, "100"}, {14, "3"}});
  s.Boot();
  s.Type("unsaved");
  const int pauses = s.console.Pauses();
  s.Press({"Alt-F10", "y"});  // AutoSave is on: unsaved typing does not stop it
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.console.Pauses(), pauses + 1);
  EXPECT_EQ(s.Row(12), std::string(80, ' '));
  EXPECT_EQ(s.ed.screen.Foreground(), 3);
  EXPECT_EQ(s.ed.screen.Border(), 8);
}

// Without AutoSave the typing is kept as a rescue pair before the end; where nothing takes
// it, the program does not end and says where it could not be kept, and a later Alt-F10 ends
// once a folder takes it.
TEST(EndProgram, WithoutAutoSaveItEndsOnlyOnceARescuePairKeepsTheTyping) {
  Session s;
  s.ed.AutoSaveAllowed = false;
  RescueOutcome outcome{false, "here, ~/.local/state/quillbright, /tmp"};
  int tries = 0;
  s.ed.KeepRescuePair = [&] {
    ++tries;
    return outcome;
  };
  s.Boot();
  s.Type("typed");
  s.Press({"Alt-F10", "y"});
  EXPECT_FALSE(s.Ended());
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(s.Text(22, 1, 73), "Not ended, typing not kept: tried here, ~/.local/state/quillbright, /tmp ");
  s.Press({"x"});
  EXPECT_EQ(s.ed.TextLines(1), "typed");
  EXPECT_EQ(s.Text(1, 1, 5), "typed");

  outcome = {true, "the document in memory was kept as RESCUE01 and RESCUE01.AT4 in /tmp"};
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(s.ed.FarewellNote, outcome.words);
}

}  // namespace

namespace {

TEST(SuspendProgram, CtrlZSuspendsAndTypesNothing) {
  Session s;
  s.Boot();
  s.Type("ab\x1a");
  EXPECT_EQ(s.console.Suspends(), 1);
  EXPECT_FALSE(s.Ended());
  s.Type("c");  // back from the shell: the keys go on where they were
  EXPECT_EQ(s.ed.TextLines(1), "abc");
  EXPECT_EQ(s.Text(1, 1, 4), "abc ");
}

}  // namespace
