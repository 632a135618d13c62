#include "commands/sort_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/cursor_at.h"
#include "frame/message_file.h"
#include "support/editor_test.h"

namespace {

class SortBlockTest : public BootedEditor {
 protected:
  void Lines(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) s.SetLine(static_cast<int>(i + 1), texts[i], Uniform(7));
  }
  std::vector<std::string> Texts(int count) const {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.emplace_back(s.ed.TextLines(n));
    return texts;
  }
  void Sort(const std::string& column, const std::string& length) {
    s.Press({"Alt-F3", "Y"});
    s.Type(column);
    s.Press({"Enter"});
    s.Type(length);
    s.Press({"Enter"});
  }
};

TEST_F(SortBlockTest, WithoutMarksTheWholeDocumentIsSortedByCodeOrder) {
  Lines({"Zeb", "app", "Bob", "9 lives"});
  Sort("1", "3");
  EXPECT_EQ(Texts(4), (std::vector<std::string>{"9 lives", "Bob", "Zeb", "app"}));
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_EQ(s.Text(1, 1, 7), "9 lives");  // restarted
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(SortBlockTest, TheMarksSetTheRangeAndAMissingOrReversedMarkReachesTheEnd) {
  const struct {
    int start, end;
    std::vector<std::string> sorted;
  } cases[] = {
      {2, 4, {"e", "b", "c", "d", "a"}},  // lines 2 to 4
      {3, 0, {"e", "d", "a", "b", "c"}},  // only F1: from it to the last line
      {0, 3, {"c", "d", "e", "b", "a"}},  // only F2: from line 1 to it
      {4, 2, {"d", "e", "c", "b", "a"}},  // F2 above F1: from line 1 to F2
      {2, 90, {"e", "a", "b", "c", "d"}},  // past the last line: to the last line
  };
  for (const auto& c : cases) {
    Lines({"e", "d", "c", "b", "a"});
    s.ed.BlockStart = static_cast<int16_t>(c.start);
    s.ed.BlockEnd = static_cast<int16_t>(c.end);
    Sort("1", "1");
    EXPECT_EQ(Texts(5), c.sorted) << c.start << " " << c.end;
    EXPECT_EQ(s.ed.BlockStart, 0);
  }
}

TEST_F(SortBlockTest, ShortLinesNeverMoveAndKeepTheGroupsApart) {
  Lines({"dd 4", "bb 2", " ", "cc 3", "abc", "aa 1", "ee 5", "zz 0"});
  Sort("4", "1");  // a line needs 4 characters; the blank line and "abc" are too short
  EXPECT_EQ(Texts(8), (std::vector<std::string>{"bb 2", "dd 4", " ", "cc 3", "abc", "zz 0", "aa 1", "ee 5"}));
  Lines({"xxxxx", "zzzzzz", "yyyyyy"});
  Sort("4", "3");  // "xxxxx" needs 6 characters and stays in place
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"xxxxx", "yyyyyy", "zzzzzz"}));
}

TEST_F(SortBlockTest, EqualKeysKeepTheirOrderAndColoursMoveWithTheirLines) {
  s.SetLine(1, "b second", PerCharacter({1, 1, 1, 1, 1, 1, 1, 1}));
  s.SetLine(2, "a first", Uniform(4));
  s.SetLine(3, "b third", PerCharacter({2, 2, 2, 2, 2, 2, 2}));
  s.SetLine(4, "a fourth", Uniform(5));
  Sort("1", "1");
  EXPECT_EQ(Texts(4), (std::vector<std::string>{"a first", "a fourth", "b second", "b third"}));
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(4));
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(5));
  EXPECT_EQ(s.ed.ColourLines(3), PerCharacter({1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.Colour(4, 1), 2);
}

TEST_F(SortBlockTest, NotConfirmedOrAnEmptyKeyMovesNothing) {
  Lines({"b", "a"});
  s.ed.BlockStart = 1;
  s.Press({"Alt-F3", "n"});
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(s.ed.BlockStart, 1);  // the marks keep their values
  Sort("1", "0");
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(s.ed.BlockStart, 0);
}

TEST_F(SortBlockTest, AnUnusableKeyIsReportedBeforeAnyLineMoves) {
  const struct {
    const char *column, *length;
    int error;
  } cases[] = {{"0", "2", 5}, {"-3", "2", 5}, {"1", "-1", 5}, {"32767", "2", 6}};
  for (const auto& c : cases) {
    Lines({"bb", "aa"});
    s.ed.BlockStart = 0;
    s.ed.BlockEnd = 0;
    Sort(c.column, c.length);
    EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, c.error)) << c.column << " " << c.length;
    EXPECT_EQ(s.Text(10, 35, 7), "Sorting");  // still shown under the report
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"bb", "aa"}));
    EXPECT_EQ(s.ed.BlockStart, 1);  // the range the sort had set
    EXPECT_EQ(s.ed.BlockEnd, 2);
    s.Press({"Enter"});
  }
  // Marks that only the sort has set carry no columns; the figure keys pass them over.
  s.ed.LineStore.text = "kept";
  s.Press({"Alt-X", "Alt-S", "Alt-A"});
  EXPECT_EQ(s.ed.LineStore.text, "kept");
}

}  // namespace
