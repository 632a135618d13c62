// The last three slots of the store are a reserve that a load never fills: text put there
// would be saved and then left out by the next load. Every command that opens lines says
// "INSERT:NO ROOM" where the room could only come from the reserve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

constexpr int LastUsable = 187;  // of a store of 190
const std::string Vacant(1, static_cast<char>(176));
const std::string Eighty = std::string(79, 'w') + "!";

struct OpeningKeys {
  const char* name;
  std::string lastLine;  // the text of line 187
  int line, column;      // where the cursor stands
  std::vector<std::string> keys;
  std::string paste;    // pasted after the keys
  std::string message;  // on row 22 afterwards
  std::string after = "";  // line 187 afterwards, when it changes
};

const std::vector<OpeningKeys> Openings = {
    {"Alt-B", "line 187", 187, 3, {"Alt-B"}, "", "INSERT:NO ROOM"},
    {"F3", "line 187", 187, 3, {"F3"}, "", "INSERT:NO ROOM"},
    {"F3 higher up", "line 187", 170, 3, {"F3"}, "", "INSERT:NO ROOM"},
    {"Alt-U", "line 187", 187, 3, {"Alt-U"}, "", "INSERT:NO ROOM"},
    {"insert mode splitting a line of 80", Eighty, 187, 5, {"Ins", "x", "Right"}, "", "INSERT:NO ROOM"},
    {"insert mode pushing past column 80", Eighty.substr(1), 187, 79, {"Ins", "x", "y"}, "", "INSERT:NO ROOM",
     std::string(78, 'w') + "x!"},
    {"a paste of a line", "line 187", 187, 3, {}, "a\n", "INSERT:NO ROOM"},
    {"a copy of a line", "line 187", 186, 3, {"Shift-F9", "y"}, "", ""},
};

}  // namespace

TEST(ReserveLines, NoCommandPutsTextIntoTheReserve) {
  for (const OpeningKeys& opening : Openings) {
    for (const bool painted : {false, true}) {
      SCOPED_TRACE(std::string(opening.name) + (painted ? ", reserve painted blank" : ", reserve vacant"));
      Session s;
      s.Customise({{9, "190"}});
      s.Boot();
      for (int n = 1; n < LastUsable; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
      s.SetLine(LastUsable, opening.lastLine, Uniform(7));
      s.ed.BlockStart = 1;
      s.ed.BlockEnd = 1;
      // Either the page ends at the last slot, the reserve painted on rows 19 to 21, or line 187
      // stands on row 21 and the reserve below the page is still vacant.
      const int top = painted ? 169 : LastUsable - LastEditRow;
      s.ed.TopOffset = static_cast<int16_t>(top);
      s.Press({"Alt-F2"});
      PutCursor(s, opening.line - top, opening.column);
      for (const std::string& key : opening.keys) s.Press({key});
      if (!opening.paste.empty()) s.Paste(opening.paste);
      if (!opening.message.empty()) {
        EXPECT_EQ(s.Text(22, 1, 14), opening.message);
      }
      EXPECT_EQ(s.ed.TextLines(LastUsable), opening.after.empty() ? opening.lastLine : opening.after);
      for (int n = LastUsable + 1; n <= 190; ++n)
        EXPECT_TRUE(s.ed.TextLines(n) == Vacant || s.ed.TextLines(n) == " ") << "slot " << n << ": " << s.ed.TextLines(n);
    }
  }
}

// The line before the reserve is room like any other.
TEST_F(SmallStore, TheLastLineBeforeTheReserveIsRoom) {
  for (int n = 1; n < LastUsable; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
  s.Press({"Ctrl-PgDn"});
  PutCursor(s, LastUsable - 1 - 169, 3);
  s.Press({"Alt-B"});
  EXPECT_EQ(s.ed.TextLines(LastUsable - 1), "li");
  EXPECT_EQ(s.ed.TextLines(LastUsable), "ne 186");
}
