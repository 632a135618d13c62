// The cursor never stands below the page: a key that would take it past row 21 moves the page
// on one line, and at the end of the store it beeps and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

struct LeavingKey {
  const char* name;
  std::vector<std::string> setUp;  // pressed before the cursor goes to row 21
  int column;                      // where the key is pressed on row 21
  std::string key;
};

const std::vector<LeavingKey> LeavingKeys = {
    {"Enter", {}, 5, "Enter"},
    {"a character in column 80", {}, 80, "x"},
    {"Alt-4 on a character in column 80", {"Alt-9"}, 80, "Alt-4"},
};

void FillLines(Session& s, int first, int last) {
  for (int n = first; n <= last; ++n) s.SetLine(n, "l" + std::to_string(n) + std::string(77, '.'), Uniform(7));
}

std::vector<std::string> Store(const Session& s) {
  std::vector<std::string> slots;
  for (int n = 1; n <= s.ed.Capacity; ++n) slots.push_back(std::string(s.ed.TextLines(n)) + '|' + std::string(s.ed.ColourLines(n)));
  return slots;
}

void PressOnLastRow(Session& s, const LeavingKey& leaving) {
  for (const std::string& key : leaving.setUp) s.Press({key});
  PutCursor(s, LastEditRow, leaving.column);
  s.Press({leaving.key});
}

}  // namespace

TEST_F(BootedEditor, LinesTypedPastThePageAreAllKept) {
  for (int n = 1; n <= 23; ++n) {
    s.Type("line " + std::to_string(n));
    s.Press({"Enter"});
  }
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(s.ed.TextLines(n), "line " + std::to_string(n)) << n;
  EXPECT_EQ(s.ed.TopOffset, 3);
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.Text(20, 1, 7), "line 23");
  EXPECT_EQ(s.Text(24, 1, 5), "  24 ");
}

TEST_F(BootedEditor, AKeyLeavingTheLastRowMovesThePageOnOneLine) {
  for (const LeavingKey& leaving : LeavingKeys) {
    SCOPED_TRACE(leaving.name);
    FillLines(s, 1, 30);
    s.Press({"Ctrl-PgUp"});
    PressOnLastRow(s, leaving);
    EXPECT_EQ(s.ed.TopOffset, 1);
    EXPECT_EQ(s.CursorRow(), 21);
    EXPECT_EQ(s.CursorCol(), 1);
    EXPECT_EQ(s.Text(24, 1, 5), "  22 ");
    EXPECT_EQ(s.Text(21, 1, 3), "l22");
    // The next key acts on the line the cursor stands on, in sight.
    s.Press({"F4"});
    EXPECT_EQ(s.ed.TextLines(21).substr(0, 3), "l21");
    EXPECT_EQ(s.ed.TextLines(22).substr(0, 3), "l23");
    if (s.ed.ColourMode == 1) s.Press({"Alt-9"});
  }
}

TEST_F(SmallStore, AtTheEndOfTheStoreAKeyLeavingTheLastRowBeepsAndChangesNothing) {
  for (const LeavingKey& leaving : LeavingKeys) {
    SCOPED_TRACE(leaving.name);
    FillLines(s, 1, 187);
    s.ed.TopOffset = 166;  // line 187, the last before the reserve, on row 21
    s.Press({"Alt-F2"});
    const std::vector<std::string> before = Store(s);
    const int beeps = s.console.Beeps();
    PressOnLastRow(s, leaving);
    EXPECT_EQ(s.ed.TopOffset, 166);
    EXPECT_EQ(s.CursorRow(), 21);
    EXPECT_EQ(s.console.Beeps(), beeps + 1);
    EXPECT_EQ(Store(s), before);
    if (s.ed.ColourMode == 1) s.Press({"Alt-9"});
  }
}
