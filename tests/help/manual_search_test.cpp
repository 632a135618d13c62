// The manual search (F10, then "3") on small manual documents and key tables of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "files/document_pair.h"
#include "support/editor_test.h"
#include "support/message_fixture.h"

namespace {

// A line of a manual document with its colours, which are uniformly 7 unless given.
struct Line {
  std::string text, colours = Uniform(7);
};

// Writes the two files of a document: the text, and the colours under the same name with .AT4.
// Each line adds one row to both, which keeps text and colours in step, and both files end with
// the byte 0x1a.
void WritePair(Session& s, const std::string& name, const std::vector<Line>& lines) {
  std::string text, colours;
  for (const Line& line : lines) {
    text += line.text + "\r\n";
    colours += EncodeColourLine(line.colours) + "\r\n";
  }
  s.WriteFile(name, text + "\x1a");
  s.WriteFile(name + ".AT4", colours + "\x1a");
}

// Pages 1 to `pages` reading "NAME n", each closed by "~P"; `extra` goes into a page's lines.
std::vector<Line> Manual(const std::string& name, int pages, const std::map<int, std::vector<Line>>& extra = {}) {
  // The front matter has a ~P of its own, so page n begins after the nth ~P.
  std::vector<Line> lines = {{"front matter"}, {"~P"}};
  for (int page = 1; page <= pages; ++page) {
    // A page's own lines replace its "NAME n" line, so a test recognises such a page by its own
    // text.
    if (const auto own = extra.find(page); own != extra.end())
      lines.insert(lines.end(), own->second.begin(), own->second.end());
    else
      lines.push_back({name + " " + std::to_string(page)});
    lines.push_back({"~P"});
  }
  return lines;
}

// Builds a key table as one message record, in which the position of a scan code, counted from 1,
// is the page it opens. `codes` fill the first positions and `at` sets single ones further on.
std::string Table(std::initializer_list<int> codes, std::map<int, int> at = {}) {
  std::string table;
  for (int code : codes) table += static_cast<char>(code);
  // The blanks must be there before the single codes are placed, since position 50 lies beyond a
  // table of two characters.
  table.resize(MessageLength, ' ');
  for (auto [position, code] : at) table[static_cast<std::size_t>(position - 1)] = static_cast<char>(code);
  return table;
}

constexpr int F1 = 59, F5 = 63, AltX = 45, AltA = 30;

class ManualSearch : public testing::Test {
 protected:
  explicit ManualSearch(const std::filesystem::path& data = ShippedDataFolder()) : s(data) {}

  void SetUp() override {
    // FRONT: F1 and Alt-X, then blanks, so Alt-D (scan code 32) finds position 3; F5 points past
    // the last page. BACK: Alt-X again, and Alt-A.
    s.WriteFile("emsg", FixtureMessages({{92, Table({F1, AltX}, {{50, F5}})}, {93, Table({AltX, AltA})}}));
    // Together with the closing ~P these 29 lines make the thirty.
    std::vector<Line> thirtyLines;
    for (int n = 1; n <= 29; ++n) thirtyLines.push_back({"F1 line " + std::to_string(n)});
    WritePair(s, "FRONT",
              Manual("FRONT", 41,
                     {{1, thirtyLines},
                      {2, {{"Hi there", PerCharacter({10, 14, 7, 7, 7, 7, 7, 7})}}},
                      {3, {{std::string(100, 'x')}, {"after the long line"}}}}));
    WritePair(s, "BACK", Manual("BACK", 41));
  }

  // Separate from SetUp, so a test can still change the files before the editor starts, as
  // ManualMissing does.
  void Boot() {
    s.Customise({});
    s.Boot();
    s.Type("my text");
  }
  bool Editing() { return s.Text(24, 12, 5) == "file=" && s.ed.TextLines(1) == "my text"; }
  bool SearchScreen() { return s.Text(8, 30, 19) == "Hit ANY command key"; }

  Session s;
};

TEST_F(ManualSearch, ShowsTheKeyHelpLinesUnderItsQuestion) {
  Boot();
  s.Press({"F10", "3"});
  EXPECT_TRUE(SearchScreen());
  // The help lines stand on every second row: records 43 to 49 on rows 11, 13 and so on to 23.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Text(11 + 2 * i, 1, 10), "record 0" + std::to_string(43 + i)) << i;
  EXPECT_EQ(s.Row(12), std::string(80, ' '));
}

// Esc, Tab and Enter open fixed pages; other keys are looked up in the FRONT table and then in the
// BACK one. Alt-X stands at position 2 in the first and 1 in the second, and page 2 of FRONT is
// the one shown.
TEST_F(ManualSearch, EachKeyOpensItsPage) {
  Boot();
  const struct {
    const char* key;
    const char* page;
  } cases[] = {
      {"Esc", "BACK 40"},    // does not leave the search
      {"Tab", "FRONT 41"},
      {"Enter", "BACK 41"},
      {"Alt-A", "BACK 2"},   // only in the second table
      {"Alt-X", "Hi there"}, // in both: the first table wins
      {"Alt-D", "xxxxxxxx"}, // the blanks after the codes are searched too: page 3
  };
  for (const auto& c : cases) {
    s.Press({"F10", "3", c.key});
    EXPECT_EQ(s.Row(1).substr(0, std::string(c.page).size()), c.page) << c.key;
    EXPECT_EQ(s.Text(25, 30, 11), "Hit any key") << c.key;
    EXPECT_EQ(s.Colour(25, 30), 15) << c.key;
    s.Press({"x"});
    EXPECT_TRUE(Editing()) << c.key;
  }
}

TEST_F(ManualSearch, AKeyWithoutAPageAsksAgainAndOnlyAnUnknownCommandKeyBeeps) {
  Boot();
  s.Press({"F10", "3"});
  // Counted with the search already open, so just the beeps of the two refused keys are measured.
  int beeps = s.console.Beeps();
  s.Press({"q"});
  EXPECT_TRUE(SearchScreen());
  EXPECT_EQ(s.console.Beeps(), beeps);
  s.Press({"F3"});
  EXPECT_TRUE(SearchScreen());
  EXPECT_EQ(s.console.Beeps(), beeps + 1);
  // The search still works after both refusals: Tab opens a page and x closes it.
  s.Press({"Tab", "x"});
  EXPECT_TRUE(Editing());
}

TEST_F(ManualSearch, APageShowsInItsColoursAndLongLinesKeepToTheirRow) {
  Boot();
  s.Press({"F10", "3", "Alt-X"});
  EXPECT_EQ(s.Colour(1, 1), 10);
  EXPECT_EQ(s.Colour(1, 2), 14);
  EXPECT_EQ(s.Colour(1, 3), 7);
  EXPECT_EQ(s.Row(2), std::string(80, ' ')) << "the closing ~P shows as a blank row";
  EXPECT_EQ(s.Row(12), std::string(80, ' ')) << "nothing is left of the search notice";
  s.Press({"x", "F10", "3", "Alt-D"});
  // The line has 100 characters; the 20 beyond column 80 are cut and do not wrap, so the next line
  // stands on row 2.
  EXPECT_EQ(s.Row(1), std::string(80, 'x'));
  EXPECT_EQ(s.Text(2, 1, 19), "after the long line");
}

TEST_F(ManualSearch, APageOfThirtyLinesComesInTwoChunks) {
  Boot();
  s.Press({"F10", "3", "F1"});
  EXPECT_EQ(s.Text(1, 1, 9), "F1 line 1");
  EXPECT_EQ(s.Text(21, 1, 10), "F1 line 21");
  EXPECT_EQ(s.Text(25, 30, 11), "Hit any key");
  s.Press({"x"});
  EXPECT_EQ(s.Text(1, 1, 10), "F1 line 22");
  EXPECT_EQ(s.Text(8, 1, 10), "F1 line 29");
  for (int row = 9; row <= 21; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.Text(25, 30, 11), "Hit any key");
  s.Press({"x"});
  EXPECT_TRUE(Editing());
}

TEST_F(ManualSearch, TheDocumentAndItsViewAreAsBefore) {
  Boot();
  // Every character has a different colour, so colours lost or shifted by the search would show.
  s.SetLine(30, "line thirty", PerCharacter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  s.Press({"PgDn"});
  s.Press({"F10", "3", "Alt-X", "x"});
  EXPECT_EQ(s.ed.TopOffset, 21);
  EXPECT_EQ(s.Text(9, 1, 11), "line thirty");
  EXPECT_EQ(s.Colour(9, 11), 11);
  EXPECT_EQ(s.ed.TextLines(1), "my text");
}

TEST_F(ManualSearch, ADocumentThatEndsBeforeThePageIsReported) {
  Boot();
  // F5 stands at position 50 of the FRONT table, but that document ends after page 41.
  s.Press({"F10", "3", "F5"});
  EXPECT_EQ(s.Text(22, 1, 10), "record 062");
  s.Press({"x"});
  EXPECT_TRUE(Editing());
}

// No data folder behind the working folder: a manual document that is not there is missing.
class ManualMissing : public ManualSearch {
 protected:
  ManualMissing() : ManualSearch("/nonexistent-quillbright-data") {}
};

TEST_F(ManualMissing, IsReported) {
  // The text file BACK stays; the absence of its colour file alone is enough for the report. It
  // must go before the editor starts the search with Esc, which opens a page of BACK.
  s.disk.Delete("BACK.AT4");
  Boot();
  s.Press({"F10", "3", "Esc"});
  EXPECT_EQ(s.Text(22, 1, 10), "record 053");
  s.Press({"x"});
  EXPECT_TRUE(Editing());
}

}  // namespace
