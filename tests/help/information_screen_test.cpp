// Shift-F2 through the key table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

// Opens the information screen from a chosen document line, so the position it reports can be
// compared with known text.
class InformationScreen : public BootedEditor {
 protected:
  // The cursor on document line n, at column 3, through the bookmark keys.
  void CursorToLine(int n) {
    // The bookmark holds the line number less one; the two Right keys then lead from column 1 to
    // column 3.
    s.ed.Bookmark = static_cast<int16_t>(n - 1);
    s.Press({"Ctrl-Home", "Right", "Right"});
  }
};

TEST_F(InformationScreen, ShowsTheStateOfTheEditorAndGoesBackToTheSamePlace) {
  // The screen shows one letter per colour, counted from d for 0. Colours 0, 7, 15 and 4 therefore
  // give d, k, s and h, the start of the row "dkshkkkkk" expected below.
  s.SetLine(1, "Dear Sam,", PerCharacter({0, 7, 15, 4, 7, 7, 7, 7, 7}));
  s.Press({"Down"});
  s.Press({"Up", "Right", "Right"});
  s.Press({"Shift-F2"});
  const std::vector<std::string> rows = {
      "",
      "12-22-2026  12:34:56",
      "Tabs:",
      "        +       +       +       +       +       +       +       +       +",
      "Capacity per document 1249 lines",
      "Quillbright  v1.10c ",
      "",
      "Dear Sam,",
      "dkshkkkkk",
      "You are on printing page  1  Line  1   Page size= 60 ",
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string row = rows[i];
    // Padding to the full width makes the comparison also catch remains of the document to the
    // right of the text.
    row.resize(80, ' ');
    EXPECT_EQ(s.Row(static_cast<int>(i) + 1), row) << "row " << i + 1;
  }
  EXPECT_EQ(s.Text(24, 33, 18), "Hit  +  to resume ");
  EXPECT_EQ(s.Colour(8, 1), 14);
  EXPECT_EQ(s.ed.screen.At(8, 1).Background(), 4);
  s.Press({"x"});
  EXPECT_EQ(s.Text(1, 1, 9), "Dear Sam,");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 3);
  EXPECT_EQ(s.Text(24, 1, 10), "   1    3 ");
  EXPECT_EQ(s.ed.TextLines(1), "Dear Sam,") << "the key is not typed";
}

// One stored colour for the whole line gives one letter, here f for 2, and not one for each of the
// five characters.
TEST_F(InformationScreen, AWholeLineColourShowsAsItsOneLetter) {
  s.SetLine(1, "green", Uniform(2));
  s.Press({"Shift-F2"});
  EXPECT_EQ(s.Text(9, 1, 2), "f ");
}

TEST_F(InformationScreen, EstimatesThePrintedPageOfTheCursorLine) {
  const struct {
    const char* what;
    std::vector<std::string> lines;  // from line 1; the cursor is on the last
    const char* shown;
  } cases[] = {
      {"an ordinary first line", {"text"}, "page  1  Line  1 "},
      {"a blank line counts", {"one", " ", "three"}, "page  1  Line  3 "},
      {"a lone ~ counts nothing", {"one", "~", "three"}, "page  1  Line  2 "},
      {"~P begins a page", {"one", "~P", "three"}, "page  2  Line  1 "},
      {"a hidden page number is a break too", {"one", "~PAG 5", "three"}, "page  2  Line  1 "},
      {"~P as the cursor line", {"one", "~P"}, "page  2  Line  0 "},
  };
  for (const auto& c : cases) {
    // Blanks what the previous case wrote, so its page marks cannot affect this one.
    for (int n = 1; n <= 30; ++n) s.SetLine(n, " ", Uniform(7));
    for (std::size_t i = 0; i < c.lines.size(); ++i) s.SetLine(static_cast<int>(i) + 1, c.lines[i], Uniform(7));
    CursorToLine(static_cast<int>(c.lines.size()));
    s.Press({"Shift-F2"});
    EXPECT_EQ(s.Text(10, 21, 17), c.shown) << c.what;
    s.Press({"x"});
  }
}

TEST_F(InformationScreen, AFullPageOfPageSizeLinesEndsThePage) {
  for (int n = 1; n <= 70; ++n) s.SetLine(n, "line", Uniform(7));
  CursorToLine(60);
  s.Press({"Shift-F2"});
  EXPECT_EQ(s.Text(10, 1, 53), "You are on printing page  2  Line  0   Page size= 60 ");
  s.Press({"x"});
  CursorToLine(61);
  s.Press({"Shift-F2"});
  EXPECT_EQ(s.Text(10, 21, 17), "page  2  Line  1 ");
}

}  // namespace
