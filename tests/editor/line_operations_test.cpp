#include <gtest/gtest.h>

#include "support/editor_test.h"

namespace {

const std::string Vacant(1, static_cast<char>(176));

void FillLines(Session& s, int first, int last) {
  for (int n = first; n <= last; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
}

}  // namespace

using LineOperations = BootedEditor;

TEST_F(LineOperations, F3OpensABlankLineBelowAndMovesTheCursorOntoIt) {
  FillLines(s, 1, 3);
  s.Press({"PgUp", "Down", "Right", "F3"});
  EXPECT_EQ(s.ed.TextLines(2), "line 2");
  EXPECT_EQ(s.ed.TextLines(3), " ");
  EXPECT_EQ(s.ed.ColourLines(3), Uniform(7));
  EXPECT_EQ(s.ed.TextLines(4), "line 3");
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST_F(LineOperations, F3OnTheLastRowMovesThePageOn) {
  FillLines(s, 1, 21);
  s.Press({"PgUp"});
  for (int i = 0; i < 20; ++i) s.Press({"Down"});
  s.Press({"F3"});
  EXPECT_EQ(s.ed.TopOffset, 21);
  EXPECT_EQ(s.ed.TextLines(22), " ");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.Text(24, 1, 5), "  22 ");
}

TEST_F(SmallStore, F3IsRefusedWhenTheStoreIsFull) {
  FillLines(s, 1, 188);
  s.Press({"PgUp"});
  for (int i = 0; i < 9; ++i) s.Press({"Down"});
  s.Press({"F3"});
  EXPECT_EQ(s.Text(22, 1, 14), "INSERT:NO ROOM");
  EXPECT_EQ(s.ed.TextLines(11), "line 11");
  EXPECT_EQ(s.ed.TextLines(189), Vacant);
  EXPECT_EQ(s.CursorRow(), 1);

  s.SetLine(188, Vacant, Uniform(7));
  for (int i = 0; i < 9; ++i) s.Press({"Down"});
  s.Press({"F3"});
  EXPECT_EQ(s.ed.TextLines(11), " ");
  EXPECT_EQ(s.ed.TextLines(188), "line 187");
  EXPECT_EQ(s.ed.TextLines(189), Vacant);
}

TEST_F(LineOperations, F4DeletesTheLineAndKeepsIt) {
  FillLines(s, 1, 3);
  s.Press({"PgUp", "Down", "F4"});
  EXPECT_EQ(s.ed.TextLines(2), "line 3");
  EXPECT_EQ(s.ed.DeletedLine.text, "line 2");
  EXPECT_EQ(s.CursorRow(), 2);
  s.Press({"Down", "F4"});  // the last line with text leaves a blank line behind
  EXPECT_EQ(s.ed.TextLines(3), " ");
  EXPECT_EQ(s.Row(3), std::string(80, ' '));
}

TEST_F(SmallStore, PageKeysMoveTheView) {
  FillLines(s, 1, 5);
  s.Press({"PgDn"});
  EXPECT_EQ(s.ed.TopOffset, 21);
  for (int i = 0; i < 10; ++i) s.Press({"PgDn"});
  EXPECT_EQ(s.ed.TopOffset, 169);
  EXPECT_EQ(s.Text(1, 1, 1), " ");
  s.Press({"PgUp"});
  EXPECT_EQ(s.ed.TopOffset, 148);
  s.Press({"Ctrl-PgUp"});
  EXPECT_EQ(s.ed.TopOffset, 0);
  s.Press({"Ctrl-PgDn"});
  EXPECT_EQ(s.ed.TopOffset, 4);
  EXPECT_EQ(s.Text(1, 1, 6), "line 5");
  for (int i = 0; i < 11; ++i) s.Press({"Down"});
  s.Press({"Shift-F6"});
  EXPECT_EQ(s.ed.TopOffset, 15);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(LineOperations, NewDocumentKeepsTheBlockMarks) {
  s.ed.BlockStart = 3;
  s.ed.BlockEnd = 4;
  s.Press({"Alt-F6", "Y"});
  EXPECT_EQ(s.ed.BlockStart, 3);
  EXPECT_EQ(s.ed.BlockEnd, 4);
}
