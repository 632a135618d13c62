#include "editor/line_operations.h"

#include <gtest/gtest.h>

#include <random>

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

// Near the end of the store the page cannot move on a whole page: the cursor still goes to the
// new line, wherever the page shows it, so that typing goes there.
TEST_F(SmallStore, F3AndAltBOnTheLastRowNearTheEndPutTheCursorOnTheNewLine) {
  for (const char* key : {"F3", "Alt-B"}) {
    SCOPED_TRACE(key);
    FillLines(s, 1, 180);
    s.ed.TopOffset = 159;
    s.Press({"Alt-F2"});
    PutCursor(s, 21, 3);
    s.Press({key});
    EXPECT_EQ(s.ed.TopOffset, 169);
    EXPECT_EQ(s.CursorRow(), 12);
    EXPECT_EQ(s.CursorCol(), 1);
    s.Type("x");
    EXPECT_EQ(s.ed.TextLines(170), "line 170");
    EXPECT_EQ(s.ed.TextLines(181).substr(0, 1), "x");
  }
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

  // A vacant slot in the reserve is no room: the lines may not move into it.
  s.SetLine(188, Vacant, Uniform(7));
  for (int i = 0; i < 9; ++i) s.Press({"Down"});
  s.Press({"F3"});
  EXPECT_EQ(s.Text(22, 1, 14), "INSERT:NO ROOM");
  EXPECT_EQ(s.ed.TextLines(188), Vacant);

  s.SetLine(187, Vacant, Uniform(7));
  for (int i = 0; i < 9; ++i) s.Press({"Down"});
  s.Press({"F3"});
  EXPECT_EQ(s.ed.TextLines(11), " ");
  EXPECT_EQ(s.ed.TextLines(187), "line 186");
  EXPECT_EQ(s.ed.TextLines(188), Vacant);
}

// Copy, move and reformat make room for many lines at once; below a line of text it must be
// exactly what the inner F3 does line by line, with vacant slots anywhere, the reserve among them.
TEST_F(SmallStore, MakeRoomBelowIsTheInnerF3RepeatedOnTheSameLine) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    const int used = 150 + static_cast<int>(random() % 41);
    for (int n = 1; n <= 190; ++n)
      s.SetLine(n, n > used || random() % 5 == 0 ? Vacant : "line " + std::to_string(n), Uniform(n % 16));
    const int line = 1 + static_cast<int>(random() % 187), count = static_cast<int>(random() % 15);
    s.SetLine(line, "the line", PerCharacter({1, 2, 3, 4, 5, 6, 7, 8}));
    s.ed.CursorRow = random() % 2 ? LastEditRow : 5;
    s.ed.TopOffset = 0;
    const LineSlots text = s.ed.TextLines, colours = s.ed.ColourLines;
    bool once = false, lineByLine = true;
    s.Call([&] { once = MakeRoomBelow(s.ed, line, count); });
    const LineSlots onceText = s.ed.TextLines, onceColours = s.ed.ColourLines;
    const int16_t onceTop = s.ed.TopOffset;
    s.ed.TextLines = text;
    s.ed.ColourLines = colours;
    s.ed.TopOffset = 0;
    s.ed.CurrentLine = static_cast<int16_t>(line);
    s.Call([&] {
      for (int i = 0; i < count && lineByLine; ++i) lineByLine = OpenLineBelowInner(s.ed);
    });
    ASSERT_EQ(once, lineByLine) << "round " << round;
    for (int n = 1; n <= 190; ++n) {
      // Without room nothing changes; with room the result is the same.
      ASSERT_EQ(onceText(n), once ? s.ed.TextLines(n) : text(n)) << "round " << round << " slot " << n;
      ASSERT_EQ(onceColours(n), once ? s.ed.ColourLines(n) : colours(n)) << "round " << round << " slot " << n;
    }
    if (once) {
      EXPECT_EQ(onceTop, s.ed.TopOffset) << "round " << round;
    }
  }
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

// Paging over a short document paints every slot blank; those blank lines after the text are
// still room for the commands that open lines.
TEST(LineRoom, BlankLinesAfterTheTextAreRoomForF3AndAltU) {
  Session s;
  s.Customise({{9, "40"}, {12, "30"}});
  s.Boot();
  s.Play("\"one\" Enter \"two\" Enter \"three\" PgDn Ctrl-PgUp");
  ASSERT_EQ(s.ed.TextLines(40), " ");
  PutCursor(s, 2, 1);
  s.Press({"F3"});
  EXPECT_EQ(s.Text(22, 1, 14), "              ");
  EXPECT_EQ(s.ed.TextLines(3), " ");
  EXPECT_EQ(s.ed.TextLines(4), "three");
  s.Press({"F4", "Alt-U"});
  EXPECT_EQ(s.ed.TextLines(3), "three");
  EXPECT_EQ(s.ed.TextLines(4), " ");
  EXPECT_EQ(s.Text(22, 1, 14), "              ");
}
