#include "commands/clipboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/error_number.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"

namespace {

const std::string Vacant(1, static_cast<char>(176));
using Texts = std::vector<std::string>;

class Clipboard : public SmallStore {
 protected:
  // Lines "1" to "n", line i in colour i % 16.
  void Number(int n) {
    for (int i = 1; i <= n; ++i) s.SetLine(i, std::to_string(i), Uniform(i % 16));
  }
  void Mark(int first, int last) {
    s.ed.BlockStart = static_cast<int16_t>(first);
    s.ed.BlockEnd = static_cast<int16_t>(last);
  }
  // The cursor to line n of the first page, then the key and its confirmation.
  void PressOnLine(int n, const char* key, const char* answer = "y") {
    s.Press({"PgUp"});
    for (int i = 1; i < n; ++i) s.Press({"Down"});
    s.Press({key, answer});
  }
  std::vector<std::string> TextsOf(int first, int last) const {
    std::vector<std::string> texts;
    for (int i = first; i <= last; ++i) texts.emplace_back(s.ed.TextLines(i));
    return texts;
  }
  bool ClipboardLeft() const { return !s.HiddenFiles().empty(); }
};

TEST_F(Clipboard, CopyPutsTheBlockBelowTheCursorLine) {
  Number(15);
  Mark(3, 5);
  PressOnLine(10, "Shift-F9");
  EXPECT_EQ(TextsOf(9, 16), (Texts{"9", "10", "3", "4", "5", "11", "12", "13"}));
  EXPECT_EQ(s.ed.ColourLines(11), Uniform(3));
  EXPECT_EQ(s.ed.TextLines(18), "15");
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_FALSE(ClipboardLeft());
}

TEST_F(Clipboard, MoveKeepsTheBlockBelowTheSameTextLine) {
  const struct {
    int first, last, cursor;
    Texts lines;
  } cases[] = {
      {3, 5, 10, {"1", "2", "6", "7", "8", "9", "10", "3", "4", "5", "11", "12"}},
      {8, 10, 2, {"1", "2", "8", "9", "10", "3", "4", "5", "6", "7", "11", "12"}},
      // With the cursor on the block's first line: below the line that followed the block.
      {3, 5, 3, {"1", "2", "6", "3", "4", "5", "7", "8", "9", "10", "11", "12"}},
      // Inside the block, as far as the top of the document.
      {2, 4, 3, {"2", "3", "4", "1", "5", "6", "7", "8", "9", "10", "11", "12"}},
  };
  for (const auto& c : cases) {
    Number(12);
    Mark(c.first, c.last);
    PressOnLine(c.cursor, "Shift-F8");
    EXPECT_EQ(TextsOf(1, 12), c.lines) << c.first << "-" << c.last << " from " << c.cursor;
    EXPECT_EQ(s.ed.ColourLines(1), Uniform(std::stoi(c.lines[0]))) << c.first << "-" << c.last;
    EXPECT_FALSE(ClipboardLeft());
  }
}

TEST_F(Clipboard, ColoursThatLookLikeLineEndsAndVacantSlotsComeBackAsTheyWere) {
  Number(55);
  s.SetLine(50, "abc", PerCharacter({10, 13, 26}));
  s.SetLine(52, Vacant, Uniform(7));
  Mark(50, 52);
  // Line 40 on the second page: the copies go to lines 41 to 43, the last one below the page.
  s.Press({"PgUp", "PgDn"});
  for (int i = 0; i < 18; ++i) s.Press({"Down"});
  s.Press({"Shift-F9", "y"});
  EXPECT_EQ(TextsOf(41, 44), (Texts{"abc", "51", Vacant, "41"}));
  EXPECT_EQ(s.ed.ColourLines(41), PerCharacter({10, 13, 26}));
  EXPECT_EQ(s.ed.ColourLines(42), Uniform(3));
}

// From the last row of the page the inserted lines go below it: the page then shows them.
TEST_F(Clipboard, CopyMoveAndMergeFromTheLastRowShowTheInsertedLines) {
  s.WriteFile("PART", "m1\r\nm2\r\n\x1a");
  const struct {
    const char* key;
    const char* answer;
    int first, topOffset;  // the first inserted line, and the page that shows it
    std::string text;
  } cases[] = {{"Shift-F9", "", 22, 21, "2"}, {"Shift-F8", "", 20, 0, "2"}, {"Alt-F4", "PART\r", 22, 21, "m1"}};
  for (const auto& c : cases) {
    Number(25);
    Mark(2, 3);
    PressOnLine(21, c.key);
    s.Type(c.answer);
    EXPECT_EQ(s.ed.TopOffset, c.topOffset) << c.key;
    EXPECT_EQ(s.ed.TextLines(c.first), c.text) << c.key;
    EXPECT_EQ(s.Text(c.first - c.topOffset, 1, 3), c.text + std::string(3 - c.text.size(), ' ')) << c.key;
  }
}

TEST_F(Clipboard, NoOrNoBlockChangesNothing) {
  Number(5);
  Mark(2, 3);
  PressOnLine(5, "Shift-F9", "n");
  EXPECT_EQ(TextsOf(1, 6), (Texts{"1", "2", "3", "4", "5", " "}));
  EXPECT_EQ(s.ed.BlockStart, 2);
  Mark(3, 2);
  PressOnLine(5, "Shift-F8");
  EXPECT_EQ(s.Text(22, 1, 42), "Mark a block (F1 & F2) & retry.  Hit + now");
  s.Press({"Enter"});
  EXPECT_EQ(TextsOf(1, 5), (Texts{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(ClipboardLeft());
}

// Insertion would begin above line 1 once the block is out: refused before anything changes.
TEST_F(Clipboard, AMoveWhosePlaceLiesAboveTheDocumentIsRefused) {
  Number(12);
  Mark(3, 8);
  const auto files = FolderFiles(s);
  PressOnLine(5, "Shift-F8");
  EXPECT_EQ(s.Text(22, 1, 39), "Move: the cursor is inside the block. P");
  s.Press({"Enter"});
  EXPECT_EQ(TextsOf(1, 12), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(s.ed.BlockStart, 3);
  EXPECT_EQ(FolderFiles(s), files);
}

// 190 slots, lines 1 to 187 in use: a copy finds no vacant slot before the reserve and is
// refused whole; a move needs no more room than the block's removal frees, so it goes in.
TEST_F(Clipboard, ABlockThatDoesNotFitIsRefusedWholeAndLeavesNoClipboard) {
  Number(187);
  Mark(2, 4);
  const auto files = FolderFiles(s);
  PressOnLine(10, "Shift-F9");
  EXPECT_EQ(s.ed.MessageNumber, Errors::LinesDoNotFit);
  s.Press({"Enter"});
  EXPECT_EQ(TextsOf(1, 5), (Texts{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(TextsOf(186, 190), (Texts{"186", "187", Vacant, Vacant, Vacant}));
  EXPECT_EQ(s.ed.BlockStart, 2);
  EXPECT_EQ(FolderFiles(s), files);

  PressOnLine(10, "Shift-F8");
  EXPECT_EQ(TextsOf(1, 11), (Texts{"1", "5", "6", "7", "8", "9", "10", "2", "3", "4", "11"}));
  EXPECT_EQ(TextsOf(186, 190), (Texts{"186", "187", Vacant, Vacant, Vacant}));
  EXPECT_EQ(FolderFiles(s), files);
}

TEST_F(Clipboard, AFailingDiskAtEveryWriteChangesNothing) {
  Number(8);
  Mark(2, 3);
  EXPECT_GT(SweepDiskFaults(s, [&] { PressOnLine(6, "Shift-F9"); }), 10);
  EXPECT_EQ(TextsOf(6, 9), (Texts{"6", "2", "3", "7"}));
  Mark(2, 3);
  SweepDiskFaults(s, [&] { PressOnLine(8, "Shift-F8"); });
  EXPECT_EQ(TextsOf(1, 10), (Texts{"1", "4", "5", "6", "2", "3", "2", "3", "7", "8"}));
  EXPECT_FALSE(ClipboardLeft());
}

}  // namespace
