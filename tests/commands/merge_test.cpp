/*
 * Merges files into the open document with Alt-F4 and checks where lines and colours land, and
 * that a failed merge leaves document and folder as they were. Number gives a line its own number
 * as text and the number modulo 16 as colour, so a moved line still tells its old place. Refusals
 * show in MessageNumber or on row 22, leftover work files among the session's hidden files.
 */
#include "commands/merge.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/error_number.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"

namespace {

using Texts = std::vector<std::string>;

class Merge : public SmallStore {
 protected:
  void Number(int n) {
    for (int i = 1; i <= n; ++i) s.SetLine(i, std::to_string(i), Uniform(i % 16));
  }
  // The line on the top row of the page, the cursor on it.
  void CursorTo(int line) {
    s.Press({"PgUp"});
    s.ed.TopOffset = static_cast<int16_t>(line - 1);
    s.Press({"Alt-F2"});
  }
  void MergeHere(const std::string& name) {
    // Cleared first, so that a number seen after the question comes from this Alt-F4. The name is
    // typed only if there is none, since a waiting report would take its keys.
    s.ed.MessageNumber = 0;
    s.Press({"Alt-F4", "y"});
    if (s.ed.MessageNumber == 0) s.Type(name + "\r");
  }
  void MergeOnLine(int line, const std::string& name) {
    CursorTo(line);
    MergeHere(name);
  }
  Texts TextsOf(int first, int last) const {
    Texts texts;
    for (int i = first; i <= last; ++i) texts.emplace_back(s.ed.TextLines(i));
    return texts;
  }
  bool WorkFilesLeft() const { return !s.HiddenFiles().empty(); }
};

TEST_F(Merge, TheMergedLinesGoBelowTheCursorLineAndTheRestFollows) {
  Number(10);
  s.SetLine(7, "seven", PerCharacter({10, 13, 26, 1, 2}));
  s.WriteFile("ADD.TXT", "a\r\nb\r\nc\r\n\x1a");
  s.WriteFile("ADD.AT4", "e\r\nf\r\n<\r\n\x1a");
  MergeOnLine(5, "add.txt");
  EXPECT_EQ(TextsOf(4, 14), (Texts{"4", "5", "a", "b", "c", "6", "seven", "8", "9", "10", " "}));
  EXPECT_EQ(s.ed.ColourLines(6), Uniform(1));
  EXPECT_EQ(s.ed.ColourLines(8), PerCharacter({10}));
  EXPECT_EQ(s.ed.ColourLines(9), Uniform(6));
  EXPECT_EQ(s.ed.ColourLines(10), PerCharacter({10, 13, 26, 1, 2}));
  EXPECT_FALSE(WorkFilesLeft());
}

TEST_F(Merge, BelowTheLastLineNothingIsParkedAndLongLinesStayWhole) {
  Number(3);
  const std::string longLine(120, 'L');
  s.WriteFile("LONG", longLine + "\r\n\x1a");
  s.WriteFile("WRK", "not a work file");
  MergeOnLine(6, "LONG");
  EXPECT_EQ(s.ed.MessageNumber, 0);
  EXPECT_EQ(s.ReadFile("WRK"), "not a work file");  // neither written nor deleted
  EXPECT_FALSE(s.FileExists("WRK.AT4"));
  EXPECT_EQ(s.ed.TextLines(7), longLine);
  EXPECT_EQ(s.ed.ColourLines(7), Uniform(7));  // no colour file: the default colour
  EXPECT_EQ(s.ed.TextLines(3), "3");
}

TEST_F(Merge, AMistypedNameOrNoChangesNothingAndLeavesNoWorkFiles) {
  Number(10);
  const auto files = FolderFiles(s);
  for (const char* name : {"MISSING", "BAD NAME", ""}) {
    MergeOnLine(4, name);
    EXPECT_NE(s.ed.MessageNumber, 0) << name;
    s.Press({"Enter"});
    EXPECT_EQ(TextsOf(1, 11), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", " "})) << name;
    EXPECT_EQ(s.ed.ColourLines(5), Uniform(5)) << name;
    EXPECT_EQ(FolderFiles(s), files) << name;
  }
  s.Press({"Alt-F4", "n"});
  EXPECT_EQ(FolderFiles(s), files);
  s.Press({"Alt-F4", "y", "Esc"});  // given up at the name: the parked lines are back, no work file
  EXPECT_EQ(s.ed.TextLines(10), "10");
  EXPECT_EQ(FolderFiles(s), files);
}

// 190 slots: the merged lines may reach line 181, and the lines below must end before the
// reserve at 188; either limit passed and nothing changes.
TEST_F(Merge, AMergeThatDoesNotFitIsRefusedBeforeAnythingChanges) {
  std::string lines;
  for (int n = 1; n <= 100; ++n) lines += "m\r\n";
  s.WriteFile("HUNDRED", lines + "\x1a");
  const struct {
    int documentLines, cursorLine;
    bool fits;
  } cases[] = {{80, 80, true}, {81, 82, false}, {87, 1, true}, {88, 1, false}};
  for (const auto& c : cases) {
    s.Press({"Alt-F6", "y"});
    Number(c.documentLines);
    const auto files = FolderFiles(s);
    MergeOnLine(c.cursorLine, "HUNDRED");
    if (c.fits) {
      EXPECT_EQ(s.ed.TextLines(c.cursorLine + 100), "m") << c.documentLines;
      continue;
    }
    EXPECT_EQ(s.Text(22, 1, 14), "Document full:") << c.documentLines;
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.TextLines(c.cursorLine + 1), c.cursorLine < c.documentLines ? std::to_string(c.cursorLine + 1) : " ");
    EXPECT_EQ(s.ed.TextLines(c.documentLines), std::to_string(c.documentLines));
    EXPECT_EQ(FolderFiles(s), files) << c.documentLines;
  }
}

TEST_F(Merge, AFailingDiskAtEveryWriteChangesNothing) {
  Number(6);
  s.WriteFile("ADD", "a\r\nb\r\n\x1a");
  s.WriteFile("ADD.AT4", "e\r\nf\r\n\x1a");
  CursorTo(3);
  // The sweep ends with a merge that succeeds, so a failed try that had left lines behind would
  // show a and b more than once below. The cursor is set only once, outside the sweep.
  EXPECT_GT(SweepDiskFaults(s, [&] { MergeHere("ADD"); }), 10);
  EXPECT_EQ(TextsOf(3, 9), (Texts{"3", "a", "b", "4", "5", "6", " "}));
  EXPECT_EQ(s.ed.ColourLines(6), Uniform(4));
  EXPECT_FALSE(WorkFilesLeft());
}

}  // namespace
