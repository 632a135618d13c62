// A paste of lines goes into the document as lines, never through the command keys.
#include "editor/paste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

struct PasteCase {
  const char* name;
  int cursorLine;  // on the page of lines 1..21, in column 3
  std::string paste;
  std::vector<std::string> lines;  // lines 1.. afterwards
  int row, col;                    // where the cursor stands afterwards
};

// The text up to "into the" is 75 characters long; a blank and "woods" would bring it to 81, one
// more than a row holds. So the break falls there, and the blank at the break is dropped.
const std::string Long = "The quick brown fox jumps over the lazy dog and then runs far away into the "
                         "woods beyond the hill";

// A cursor line with text stays and the paste goes in below it; a blank one gives its place to the
// first pasted line. After a last line break the cursor stands in column 1 of the next line,
// otherwise just behind the last character. Tab stops are 8 columns apart: the tab after "a" leads
// to column 9, two tabs from the margin to column 17.
const std::vector<PasteCase> Cases = {
    {"below a line of text", 1, "a\nb\n", {"one", "a", "b", "two", " "}, 4, 1},
    {"on a blank line", 3, "a\nb\n", {"one", "two", "a", "b", " "}, 5, 1},
    {"without a last line break", 1, "a\nbc", {"one", "a", "bc", "two"}, 3, 3},
    {"empty lines kept", 1, "\n\nx\n", {"one", " ", " ", "x", "two"}, 5, 1},
    {"tabs to the tab stops", 1, "a\tb\n\t\tc\n", {"one", "a       b", "                c", "two"}, 4, 1},
    {"a long line broken at a blank", 1, Long + "\n",
     {"one", "The quick brown fox jumps over the lazy dog and then runs far away into the", "woods beyond the hill", "two"}, 4, 1},
    {"command keys are text", 1, "[A y\x03\n", {"one", "[A y\x03", "two"}, 3, 1},
    {"bytes that end a line or file left out", 1, "a\x1a" "b\rc\n", {"one", "abc", "two"}, 3, 1},
};

}  // namespace

using Paste = BootedEditor;

TEST_F(Paste, LinesGoInFromTheCursorLineInTheScreenColour) {
  for (const PasteCase& c : Cases) {
    SCOPED_TRACE(c.name);
    // The cases share one session, so the document is cleared before the two starting lines are
    // set.
    s.Press({"Alt-F6", "y"});
    s.SetLine(1, "one", PerCharacter({1, 2, 3}));
    s.SetLine(2, "two", Uniform(4));
    s.Press({"Alt-F2"});
    PutCursor(s, c.cursorLine, 3);
    s.Paste(c.paste);
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(s.ed.TextLines(static_cast<int>(i) + 1), c.lines[i]) << i + 1;
    EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 2, 3}));
    EXPECT_EQ(s.ed.ColourLines(c.cursorLine + 1), Uniform(s.ed.ScreenColour));
    EXPECT_EQ(s.CursorRow(), c.row);
    EXPECT_EQ(s.CursorCol(), c.col);
    EXPECT_EQ(s.Text(2, 1, 1), c.lines[1].substr(0, 1));
  }
}

TEST_F(Paste, InsideADocumentTheLinesBelowMoveDownAndThePageShowsTheEnd) {
  for (int n = 1; n <= 30; ++n) s.SetLine(n, "l" + std::to_string(n), Uniform(7));
  s.Press({"Alt-F2"});
  PutCursor(s, 20, 1);
  std::string paste;
  for (int n = 1; n <= 100; ++n) paste += "p" + std::to_string(n) + "\n";
  s.Paste(paste);
  EXPECT_EQ(s.ed.TextLines(20), "l20");
  for (int n = 1; n <= 100; ++n) EXPECT_EQ(s.ed.TextLines(20 + n), "p" + std::to_string(n));
  EXPECT_EQ(s.ed.TextLines(121), "l21");
  EXPECT_EQ(s.ed.TextLines(130), "l30");
  // Line 121, after the paste, on the last row; the end of the paste above it.
  EXPECT_EQ(s.ed.TopOffset, 100);
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.Text(20, 1, 4), "p100");
  EXPECT_EQ(s.Text(24, 1, 5), " 121 ");
  s.Type("x");  // typing goes on there
  EXPECT_EQ(s.ed.TextLines(121), "x21");
}

TEST_F(SmallStore, APasteWithoutRoomForAllOfItChangesNothing) {
  for (int n = 1; n <= 150; ++n) s.SetLine(n, "l" + std::to_string(n), Uniform(7));
  s.Press({"Alt-F2"});
  PutCursor(s, 5, 1);
  std::string paste;
  for (int n = 1; n <= 1500; ++n) paste += "p" + std::to_string(n) + "\n";
  s.Paste(paste);
  EXPECT_EQ(s.Text(22, 1, 14), "INSERT:NO ROOM");
  EXPECT_NE(s.Row(22).find("CUST.QZ line 9"), std::string::npos) << s.Row(22);
  for (int n = 1; n <= 150; ++n) EXPECT_EQ(s.ed.TextLines(n), "l" + std::to_string(n));
  EXPECT_EQ(s.ed.TextLines(151), std::string(1, static_cast<char>(VacantMark)));
  EXPECT_EQ(s.ed.TopOffset, 0);
  // 37 lines still fit (up to the last line before the reserve).
  paste.resize(paste.find("p38\n"));
  PutCursor(s, 5, 1);
  s.Paste(paste);
  EXPECT_EQ(s.ed.TextLines(6), "p1");
  EXPECT_EQ(s.ed.TextLines(42), "p37");
  EXPECT_EQ(s.ed.TextLines(187), "l150");
}

// Characters the terminal had no code page 437 place for came as their nearest forms or "?":
// the message row says how many, for typing at once and for a paste after its redraw.
TEST_F(Paste, CharactersReplacedOnTheWayInAreCounted) {
  s.console.PushReplaced(3);
  s.Type("\"q\" - ?");
  EXPECT_EQ(s.ed.TextLines(1), "\"q\" - ?");
  EXPECT_NE(s.Row(22).find("nearest form or ?: 3"), std::string::npos) << s.Row(22);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 8);
  s.console.PushReplaced(1);
  s.Paste("a ?\nb\n");
  EXPECT_NE(s.Row(22).find("nearest form or ?: 1"), std::string::npos) << s.Row(22);
  EXPECT_EQ(s.ed.TextLines(2), "a ?");
}

TEST_F(Paste, InInsertModeThePasteEndsItAndGoesIn) {
  s.SetLine(1, "one", Uniform(7));
  s.Press({"Alt-F2", "Ins"});
  s.Paste("a\nb\n");
  EXPECT_EQ(s.ed.TextLines(2), "a");
  EXPECT_EQ(s.ed.TextLines(3), "b");
  EXPECT_NE(s.Text(24, 45, 1), "i");
}
