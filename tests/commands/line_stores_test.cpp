/*
 * Checks Shift-F4, which keeps the cursor line with its colours, and Shift-F5, which writes the
 * kept line over the cursor line and steps down a row. Before anything has been kept, Shift-F5
 * writes a text from the customisation.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"

namespace {

using LineStores = BootedEditor;

TEST_F(LineStores, ShiftF5PutsTheKeptLineOnRowAfterRow) {
  s.SetLine(2, "kept line", PerCharacter({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  s.SetLine(5, "a much longer line that was here before", Uniform(4));
  s.Press({"PgUp"});
  PutCursor(s, 2, 6);
  s.Press({"Shift-F4"});
  PutCursor(s, 5, 10);
  s.Press({"Shift-F5", "Shift-F5"});
  for (int n : {5, 6}) {
    EXPECT_EQ(s.ed.TextLines(n), "kept line") << n;
    EXPECT_EQ(s.ed.ColourLines(n), PerCharacter({1, 2, 3, 4, 5, 6, 7, 8, 9})) << n;
    // The old text of row 5 was longer, so the rest of the 80 columns must be painted blank.
    EXPECT_EQ(s.Row(n), "kept line" + std::string(71, ' ')) << n;
    EXPECT_EQ(s.Colour(n, 9), 9) << n;
  }
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorCol(), 1);

  // On the last row of the page there is no row to step down to, so only the column changes.
  PutCursor(s, 21, 7);
  s.Press({"Shift-F5"});
  EXPECT_EQ(s.ed.TextLines(21), "kept line");
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(LineStoreAtStartUp, HoldsTheCustomisationTextCutToALine) {
  Session s;
  s.Customise({{14, "3"}, {27, std::string(100, 'r')}});
  s.Boot();
  PutCursor(s, 1, 1);
  s.Press({"Shift-F5"});
  EXPECT_EQ(s.ed.TextLines(1), std::string(80, 'r'));
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(3));
  EXPECT_EQ(s.Colour(1, 80), 3);
}

}  // namespace
