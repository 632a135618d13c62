#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

// Each character carries a colour of its own (a blank the filler colour 7), so a colour
// string that moved with its text is again ColoursOf(text).
std::string ColoursOf(std::string_view text) {
  std::string colours;
  for (char c : text) colours += static_cast<char>(c == ' ' ? 7 : c % 15 + 1);
  return colours;
}

class BlockColumns : public BootedEditor {
 protected:
  // Lines 1.. of the block, per-character coloured, on the page from row 1; F1 on the first
  // line and F2 on the last, at the given columns.
  void Block(const std::vector<std::string>& lines, int startCol = 1, int endCol = 1) {
    for (std::size_t i = 0; i < lines.size(); ++i) s.SetLine(static_cast<int>(i) + 1, lines[i], ColoursOf(lines[i]));
    s.Press({"PgUp"});
    MarkBlock(s, 1, startCol, static_cast<int>(lines.size()), endCol);
  }
  void ExpectLines(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      EXPECT_EQ(s.ed.TextLines(n), lines[i]) << "line " << n;
      EXPECT_EQ(s.ed.ColourLines(n), ColoursOf(lines[i])) << "line " << n;
    }
  }
  void ExpectMarksCleared() {
    EXPECT_EQ(s.ed.BlockStart, 0);
    EXPECT_EQ(s.ed.BlockEnd, 0);
  }
};

TEST_F(BlockColumns, AltFWritesOverLinesThatReachBeyondTheText) {
  Block({"abcdefghij", "abcdefg", "abcdef", "abc"});
  PutCursor(s, 2, 4);
  s.Press({"Alt-F"});
  s.Type("XYZ");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "abcXYZghij");
  EXPECT_EQ(s.ed.ColourLines(1), ColoursOf("abcdefghij"));  // the new characters take the old colours
  EXPECT_EQ(s.ed.TextLines(2), "abcXYZg");
  EXPECT_EQ(s.ed.TextLines(3), "abcdef");  // ends on the last column written: skipped
  EXPECT_EQ(s.ed.TextLines(4), "abc");
  ExpectMarksCleared();
}

TEST_F(BlockColumns, AltDDeletesColumnsFromTheCursorOnLinesThatHoldThemAll) {
  Block({"abcdefghij", "abcdefg", "abcdef", "ab"});
  s.SetLine(5, "uniform line", Uniform(3));
  MarkBlock(s, 1, 1, 5, 1);
  PutCursor(s, 3, 5);
  s.Press({"Alt-D", "3", "Enter"});
  ExpectLines({"abcdhij", "abcd", "abcdef", "ab"});
  EXPECT_EQ(s.ed.TextLines(5), "unif line");
  EXPECT_EQ(s.ed.ColourLines(5), Uniform(3));
  ExpectMarksCleared();
}

// Deleting every column of a per-character line leaves an empty line in the colour of its first
// character, not a line without colours that the next redraw would erase.
TEST_F(BlockColumns, AltDOfEveryColumnKeepsTheLine) {
  Block({"abc", "abcdef"});
  PutCursor(s, 1, 1);
  s.Press({"Alt-D", "3", "Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(ColoursOf("a")[0]));
  EXPECT_EQ(s.ed.TextLines(2), "def");
  s.Press({"PgUp"});
  EXPECT_EQ(s.ed.TextLines(1), "");
}

TEST_F(BlockColumns, AltIInsertsBlanksWhereTheLineReachesBeyondAndStaysWithin80) {
  const std::string long78(78, 'q');
  Block({"abcdefghij", "abcd", "abcde", "abcdef", long78});
  s.SetLine(6, "uniform line", Uniform(3));
  MarkBlock(s, 1, 1, 6, 1);
  PutCursor(s, 2, 5);
  s.Press({"Alt-I", "3", "Enter"});
  // "abcd" ends before the cursor column, "abcde" on it, and 78 + 3 would pass 80: skipped.
  ExpectLines({"abcd   efghij", "abcd", "abcde", "abcd   ef", long78});
  EXPECT_EQ(s.ed.TextLines(6), "unif   orm line");
  EXPECT_EQ(s.ed.ColourLines(6), Uniform(3));
  ExpectMarksCleared();

  MarkBlock(s, 5, 1, 5, 1);
  PutCursor(s, 5, 5);
  s.Press({"Alt-I", "2", "Enter"});
  EXPECT_EQ(s.ed.TextLines(5), "qqqq  " + std::string(74, 'q'));
}

TEST_F(BlockColumns, ACountOfNoneChangesNothingButClearsTheMarks) {
  for (const char* key : {"Alt-D", "Alt-I"}) {
    Block({"abcdefghij"});
    PutCursor(s, 1, 3);
    s.Press({key, "0", "Enter"});
    ExpectLines({"abcdefghij"});
    ExpectMarksCleared();
  }
}

TEST_F(BlockColumns, ANegativeCountIsRefusedBeforeAnyLineChangesAndKeepsTheMarks) {
  for (const char* key : {"Alt-D", "Alt-I"}) {
    Block({"abcdefghij", "abcdefghij"});
    PutCursor(s, 1, 3);
    s.Press({key, "-", "2", "Enter"});
    EXPECT_EQ(s.Text(22, 1, 22), "Value out of range (a ") << key;
    s.Press({"Enter"});
    ExpectLines({"abcdefghij", "abcdefghij"});
    EXPECT_EQ(s.ed.BlockStart, 1) << key;
    EXPECT_EQ(s.ed.BlockEnd, 2) << key;
  }
}

TEST_F(BlockColumns, AltMMovesTheStretchWithItsColoursLeftAndRight) {
  // Columns 5 to 7 ("efg") move in front of column 2, then in front of column 10.
  Block({"abcdefghij", "abcdef", "abcdefg"}, 5, 7);
  PutCursor(s, 1, 2);
  s.Press({"Alt-M"});
  ExpectLines({"aefgbcdhij", "abcdef", "aefgbcd"});
  ExpectMarksCleared();

  Block({"abcdefghij", "abcdefg"}, 5, 7);
  PutCursor(s, 1, 10);
  s.Press({"Alt-M"});
  ExpectLines({"abcdhiefgj", "abcdefg"});  // beyond the end of "abcdefg" it stays at the end

  Block({"abcdefghij"}, 5, 7);
  PutCursor(s, 1, 30);
  s.Press({"Alt-M"});
  ExpectLines({"abcdhijefg"});
}

TEST_F(BlockColumns, AltMKeepsAUniformColourString) {
  s.SetLine(1, "abcdefghij", Uniform(6));
  s.Press({"PgUp"});
  MarkBlock(s, 1, 5, 1, 7);
  PutCursor(s, 1, 1);
  s.Press({"Alt-M"});
  EXPECT_EQ(s.ed.TextLines(1), "efgabcdhij");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(6));
}

struct RefusedMove {
  const char* why;
  int startCol, endCol, cursorCol;
  bool beeps;
};

class AltMRefuses : public BlockColumns, public testing::WithParamInterface<RefusedMove> {};

TEST_P(AltMRefuses, ChangesNothingAndKeepsTheMarks) {
  const RefusedMove& c = GetParam();
  const std::string line(60, 'k');
  s.SetLine(1, "abcdefghij" + line, ColoursOf("abcdefghij" + line));
  s.Press({"PgUp"});
  MarkBlock(s, 1, c.startCol, 1, c.endCol);
  PutCursor(s, 1, c.cursorCol);
  const int beeps = s.console.Beeps();
  s.Press({"Alt-M"});
  ExpectLines({"abcdefghij" + line});
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.ed.BlockEnd, 1);
  EXPECT_EQ(s.console.Beeps() > beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, AltMRefuses,
                         testing::Values(RefusedMove{"F2 left of F1", 7, 5, 1, false},
                                         RefusedMove{"41 columns", 2, 42, 50, false},
                                         RefusedMove{"cursor on the first column", 5, 7, 5, true},
                                         RefusedMove{"cursor inside", 5, 7, 6, true},
                                         RefusedMove{"cursor on the last column", 5, 7, 7, true}),
                         [](const auto& info) {
                           std::string name = info.param.why;
                           std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                           return name;
                         });

// A colour string already shorter than its text is edited as far as it reaches, and the
// redraw after the command replaces the line instead of failing.
TEST_F(BlockColumns, ABrokenColourStringIsLeftForTheLineRepair) {
  for (const char* keys : {"Alt-D", "Alt-I", "Alt-M"}) {
    s.Press({"PgUp"});
    MarkBlock(s, 1, 5, 2, 6);
    s.SetLine(1, "abcdefghij", PerCharacter({1, 2}));
    s.SetLine(2, "abcdefghij", ColoursOf("abcdefghij"));
    PutCursor(s, 1, 2);
    s.Press({keys});
    if (std::string(keys) != "Alt-M") s.Press({"2", "Enter"});
    EXPECT_EQ(s.ed.TextLines(1), "IFC: line erased by Quillbright") << keys;
    EXPECT_EQ(s.ed.ColourLines(2), ColoursOf(s.ed.TextLines(2))) << keys;
  }
}

}  // namespace
