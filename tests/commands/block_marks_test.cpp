#include "commands/block_marks.h"

#include <gtest/gtest.h>

#include "frame/document_store.h"
#include "support/editor_test.h"
#include "support/session.h"

namespace {

TEST(BlockMarks, F1AndF2RememberLineColumnAndRowAndShowTheLineInMarkColour) {
  Session s;
  s.Customise({{25, "14"}});
  s.Boot();
  s.SetLine(3, "third line", Uniform(2));
  s.Press({"Alt-F2", "Down", "Down", "Right", "Right", "F1"});
  EXPECT_EQ(s.ed.BlockStart, 3);
  EXPECT_EQ(s.ed.BlockStartCol, 3);
  EXPECT_EQ(s.ed.BlockStartRow, 3);
  EXPECT_EQ(s.Colour(3, 1) & 15, 14);
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 3);
  s.Press({"PgDn", "Down", "End", "F2"});
  EXPECT_EQ(s.ed.BlockEnd, 23);
  EXPECT_EQ(s.ed.BlockEndCol, 2);  // End on a vacant line: past its one character
  EXPECT_EQ(s.ed.BlockStartRow, 3);  // F2 leaves the start row alone
}

TEST(BlockMarks, DeleteBlockLinesShiftsUpAndLeavesOnlyTheLastSlotAlone) {
  Session s;
  s.Customise({{9, "30"}});
  s.Boot();
  for (int n = 1; n <= 30; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(3));
  s.ed.BlockStart = 2;
  s.ed.BlockEnd = 4;
  s.Call([&] { DeleteBlockLines(s.ed); });
  EXPECT_EQ(s.ed.TextLines(2), "line 5");
  EXPECT_EQ(s.ed.TextLines(26), "line 29");  // the reserve moves up with the rest
  for (int n = 27; n <= 29; ++n) {
    EXPECT_EQ(s.ed.TextLines(n), std::string(1, VacantMark)) << n;
    EXPECT_EQ(s.ed.ColourLines(n), Uniform(7)) << n;
  }
  EXPECT_EQ(s.ed.TextLines(30), "line 30");  // slot Capacity is never read back
  EXPECT_EQ(s.ed.BlockStart, 2);
}

}  // namespace
