// F10 through the key table, on a message file whose help pages say which record they start at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/editor_test.h"
#include "support/message_fixture.h"

namespace {

constexpr int PageStarts[] = {151, 167, 188, 210, 232, 245, 260};

// Each page begins "page NNN"; every page but the last ends with a "~P" record just before
// the next one begins. The last fills all 23 rows.
std::map<int, std::string> HelpRecords() {
  std::map<int, std::string> records;
  for (std::size_t i = 0; i < std::size(PageStarts); ++i) {
    records[PageStarts[i]] = "page " + std::to_string(PageStarts[i]);
    if (i + 1 < std::size(PageStarts)) records[PageStarts[i + 1] - 1] = "~P";
  }
  return records;
}

class HelpPages : public testing::Test {
 protected:
  void SetUp() override {
    s.WriteFile("emsg", FixtureMessages(HelpRecords()));
    s.Boot();
    s.Type("text");
  }
  // The page on the screen, by its first row.
  std::string Shown() { return s.Row(1).substr(0, 8); }
  bool Editing() { return s.Text(24, 12, 5) == "file=" && s.ed.TextLines(1) == "text"; }
  Session s;
};

TEST_F(HelpPages, TheFirstPageStopsAtItsPageMarkAndOffersItsKeys) {
  s.Press({"F10"});
  EXPECT_EQ(Shown(), "page 151");
  EXPECT_EQ(s.Text(15, 1, 10), "record 165");
  for (int row = 16; row <= 23; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.Text(24, 25, 14), "Hit PgDn / Esc");
}

TEST_F(HelpPages, AnyKeyButEscTakesTheTourToItsEnd) {
  s.Press({"F10", "PgDn"});
  EXPECT_EQ(Shown(), "page 167");
  for (const char* page : {"page 188", "page 210", "page 232", "page 245"}) {
    s.Press({"x"});
    EXPECT_EQ(Shown(), page);
  }
  s.Press({"Enter"});
  EXPECT_TRUE(Editing());
  EXPECT_EQ(s.ed.TextLines(2), " ") << "no key of the help reaches the text";
}

TEST_F(HelpPages, EscLeavesFromAnyPage) {
  s.Press({"F10", "Esc"});
  EXPECT_TRUE(Editing());
  s.Press({"F10", "F1", "x", "Esc"});
  EXPECT_TRUE(Editing());
  EXPECT_EQ(s.ed.BlockStart, 0);
}

TEST_F(HelpPages, TwoShowsItsPageOfTwentyThreeRecordsAndAnyKeyGoesBack) {
  s.Press({"F10", "2"});
  EXPECT_EQ(Shown(), "page 260");
  EXPECT_EQ(s.Text(23, 1, 10), "record 282");
  s.Press({"PgDn"});
  EXPECT_TRUE(Editing());
}

TEST_F(HelpPages, ThreeGoesToTheManualSearch) {
  s.Press({"F10", "3"});
  EXPECT_EQ(s.Text(8, 30, 19), "Hit ANY command key");
}

}  // namespace
