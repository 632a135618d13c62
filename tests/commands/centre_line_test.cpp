/*
 * Presses Shift-F3 in a booted session and compares the stored text, its colour string and the
 * painted row with the centred line expected. The table cases put a line on row 3 and repeat the
 * key; the two plain tests look at per-character colours and at where the cursor ends up.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"

namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct CentreCase {
  std::string before;
  int presses;
  std::string after;
};

class CentreLine : public testing::TestWithParam<CentreCase> {
 protected:
  void SetUp() override { s.Boot(); }
  // The line on row 3 of a freshly painted page.
  void LineOnRow3(const std::string& text, const std::string& colours) {
    s.SetLine(3, text, colours);
    s.Press({"PgUp"});
  }
  Session s;
};

TEST_P(CentreLine, CentresInTheEightyColumns) {
  const CentreCase& c = GetParam();
  LineOnRow3(c.before, Uniform(6));
  for (int i = 0; i < c.presses; ++i) {
    // Centring moves the cursor down to row 4, so it has to go back before the next press.
    PutCursor(s, 3, 4);
    s.Press({"Shift-F3"});
  }
  EXPECT_EQ(s.ed.TextLines(3), c.after);
  EXPECT_EQ(s.ed.ColourLines(3), Uniform(6));
  EXPECT_EQ(s.Row(3), c.after + Blanks(80 - static_cast<int>(c.after.size())));
}

// The indent is half the free columns, rounded down, and one leading blank counts as text. "hello"
// gets (80 - 5) / 2 = 37 blanks; pressed again, " hello" is six long, gets 37 and keeps its own,
// which makes 38, and there it stays. At 79 characters the indent is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentreLine,
    testing::Values(CentreCase{"hello", 1, Blanks(37) + "hello"}, CentreCase{"hello", 2, Blanks(38) + "hello"},
                    CentreCase{"hello", 3, Blanks(38) + "hello"}, CentreCase{"hello!", 1, Blanks(37) + "hello!"},
                    CentreCase{"hello!", 3, Blanks(37) + "hello!"}, CentreCase{" ", 1, Blanks(40)},
                    CentreCase{std::string(78, 'x'), 1, " " + std::string(78, 'x')},
                    CentreCase{std::string(79, 'x'), 1, std::string(79, 'x')},
                    CentreCase{std::string(80, 'x'), 1, std::string(80, 'x')}));

TEST_F(CentreLine, GivesNewBlanksColour7AndKeepsEachCharactersOwn) {
  LineOnRow3("  abc", PerCharacter({2, 3, 4, 5, 6}));
  PutCursor(s, 3, 9);
  s.Press({"Shift-F3"});
  // One of the two leading blanks stays: " abc" is indented by 38.
  EXPECT_EQ(s.ed.TextLines(3), Blanks(39) + "abc");
  EXPECT_EQ(s.ed.ColourLines(3), std::string(38, '\x07') + PerCharacter({3, 4, 5, 6}));
  // Column 40 is the "a", after 38 new blanks and the one that was kept.
  EXPECT_EQ(s.Colour(3, 40), 4);
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST_F(CentreLine, MovesTheCursorOnlyWhenItCentres) {
  LineOnRow3(std::string(79, 'x'), Uniform(6));
  PutCursor(s, 3, 9);
  s.Press({"Shift-F3"});
  EXPECT_EQ(s.CursorRow(), 3);
  EXPECT_EQ(s.CursorCol(), 9);

  s.SetLine(21, "end", Uniform(6));
  PutCursor(s, 21, 2);
  s.Press({"Shift-F3"});
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 39 + 3);  // just after the text on the last page row
}

}  // namespace
