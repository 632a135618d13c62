// The store at its largest: the boundaries that the shipped store of 1249 has, at 32000.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "commands/personal_files.h"
#include "frame/error_number.h"
#include "support/editor_test.h"

namespace {

constexpr int LastUsable = MaxCapacity - 3;  // the reserve of three lines follows it

class LargeStore : public testing::Test {
 protected:
  void SetUp() override {
    s.Customise({{9, std::to_string(MaxCapacity)}});
    s.Boot();
  }
  // Lines "1" to "n".
  void Number(int n) {
    for (int i = 1; i <= n; ++i) s.SetLine(i, std::to_string(i), Uniform(i % 16));
  }
  // The last page of the store, the cursor on `line` of it.
  void CursorTo(int line) {
    s.ed.TopOffset = static_cast<int16_t>(MaxCapacity - LastEditRow);
    s.Press({"Alt-F2"});
    PutCursor(s, line - s.ed.TopOffset, 1);
  }
  // Both sets of slots, the whole store.
  std::vector<std::string> Store() const {
    std::vector<std::string> slots;
    for (int n = 1; n <= MaxCapacity; ++n) {
      slots.emplace_back(s.ed.TextLines(n));
      slots.emplace_back(s.ed.ColourLines(n));
    }
    return slots;
  }
  // The keys change the store, and Alt-Z and Alt-Y bring back each side of it exactly; the
  // step they made is kept in fewer bytes than `bound`, and is again once undone and redone.
  void ExpectUndoneAndRedone(std::initializer_list<std::string_view> keys, std::size_t bound, const char* name) {
    const auto before = Store();
    const std::size_t bytes = s.ed.Journal.Bytes();
    s.Press(keys);
    const auto after = Store();
    EXPECT_NE(after, before) << name;
    EXPECT_LT(s.ed.Journal.Bytes() - bytes, bound) << name;
    s.Press({"Alt-Z"});
    EXPECT_EQ(Store(), before) << name;
    s.Press({"Alt-Y"});
    EXPECT_EQ(Store(), after) << name;
    EXPECT_LT(s.ed.Journal.Bytes() - bytes, bound) << name;
  }
  Session s;
};

TEST_F(LargeStore, TheLastUsableLineTakesKeysAndTheReserveRefusesThem) {
  CursorTo(LastUsable);
  s.Type("x");
  EXPECT_EQ(s.ed.TextLines(LastUsable), "x");
  for (int line : {LastUsable + 1, MaxCapacity}) {
    CursorTo(line);
    s.Type("y");
    EXPECT_EQ(s.ed.TextLines(line), BlankLine) << line;
    EXPECT_EQ(s.ed.CurrentLine, MaxCapacity - LastEditRow + 1) << "sent home, to the top of the page";
  }
}

TEST_F(LargeStore, ALoadOfOneLineTooManyIsCutWithTheWarning) {
  std::string text;
  for (int n = 1; n <= MaxCapacity + 1; ++n) text += "line " + std::to_string(n) + "\r\n";
  s.WriteFile("BIG", text + "\x1a");
  s.Queue({"F6", "y"});
  s.Type("BIG\r");
  EXPECT_EQ(s.ed.LastLoadLoss.leftOut, 4);
  EXPECT_NE(s.Row(22).find("32000 lines at most (CUST.QZ line 9). Left out / cut: 4 / 0"), std::string::npos) << s.Row(22);
  EXPECT_EQ(s.ed.TextLines(LastUsable), "line " + std::to_string(LastUsable));
  EXPECT_EQ(s.ed.TextLines(LastUsable + 1), std::string(1, VacantMark));
}

TEST_F(LargeStore, CopyAndMergeWithoutRoomAreRefusedWhole) {
  Number(LastUsable);  // a copy may use one line of the reserve: it has room for one
  s.WriteFile("TWO", "m\r\nm\r\n\x1a");
  s.ed.BlockStart = 2;
  s.ed.BlockEnd = 3;
  PutCursor(s, 10, 1);
  s.Press({"Shift-F9", "y"});
  EXPECT_EQ(s.ed.MessageNumber, Errors::LinesDoNotFit);
  s.Press({"Enter"});
  PutCursor(s, 10, 1);
  s.Press({"Alt-F4", "y"});
  s.Type("TWO\r");
  EXPECT_EQ(s.Text(22, 1, 14), "Document full:");
  s.Press({"Enter"});
  for (int n : {10, 11, LastUsable}) EXPECT_EQ(s.ed.TextLines(n), std::to_string(n)) << n;
  EXPECT_EQ(s.ed.TextLines(LastUsable + 1), std::string(1, VacantMark));
}

TEST_F(LargeStore, CtrlF7ShowsFiveDigitsBeforeTheWordThatFollows) {
  Number(12345);
  s.ed.BlockStart = 1;
  s.ed.BlockEnd = 12345;
  s.Call([&] { AppendToArchive(s.ed); }, {"y"});  // without the redraw that ends the key
  EXPECT_EQ(s.Text(22, 1, 64), "ARC: 12345 lines of the block are being added to the archive ARC");
}

// Opening and closing room in the middle moves some 16000 lines, each way: the step keeps
// their move, and the lines it wrote or dropped, not the old contents of every slot moved.
TEST_F(LargeStore, CommandsThatMoveLinesInTheMiddleUndoAndRedoWholeAndKeepLittle) {
  const int middle = MaxCapacity / 2;
  const struct {
    const char* name;
    int lines;  // numbered from the top
    int blockStart, blockEnd;
    std::initializer_list<std::string_view> keys;
  } cases[] = {
      {"F3", LastUsable - 1, 0, 0, {"F3"}},
      {"F4", LastUsable, 0, 0, {"F4"}},
      {"a block moved from the top", LastUsable, 2, 4, {"Shift-F8", "y"}},
      {"a block moved to the top", LastUsable, middle + 30, middle + 32, {"PgUp", "Home", "Shift-F8", "y"}},
      {"a block deleted", LastUsable, middle + 2, middle + 4, {"Shift-F10"}},
  };
  for (const auto& c : cases) {
    Number(c.lines);
    s.ed.TopOffset = static_cast<int16_t>(middle);
    s.Press({"Alt-F2"});
    PutCursor(s, 5, 1);
    s.ed.BlockStart = static_cast<int16_t>(c.blockStart);
    s.ed.BlockEnd = static_cast<int16_t>(c.blockEnd);
    ExpectUndoneAndRedone(c.keys, 2048, c.name);
  }
}

// A load into a new store replaces its vacant slots: the step says so in one record of each run.
TEST_F(LargeStore, ALoadOfAFullDocumentUndoesAndRedoesAndKeepsLittle) {
  std::string text;
  for (int n = 1; n <= LastUsable; ++n) text += "line " + std::to_string(n) + "\r\n";
  s.WriteFile("BIG", text + "\x1a");
  s.Queue({"F6", "y"});
  ExpectUndoneAndRedone({"B", "I", "G", "Enter"}, 2048, "F6");
  EXPECT_EQ(s.ed.TextLines(LastUsable), "line " + std::to_string(LastUsable));
}

}  // namespace
