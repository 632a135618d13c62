// The commands that work through files of their own (copy, move, merge, reformat) never touch a
// user's files of the names they once used, and leave none of their own behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/editor_test.h"
#include "support/key_script.h"

namespace {

namespace fs = std::filesystem;

TEST(WorkFiles, AUsersFilesOfTheWorkNamesAreNeverTouched) {
  const struct {
    const char* command;
    const char* keys;  // a line of support/key_script.h, after three lines typed and marked
  } cases[] = {
      {"copy", R"(Shift-F9 "y")"},
      {"move", R"(Down Shift-F8 "y")"},
      {"merge", R"(Ctrl-PgUp Alt-F4 "yPART" Enter)"},
      {"reformat", R"(Shift-F7 "y")"},
  };
  const char* userNames[] = {"SAV", "SAV.AT4", "WRK", "WRK.AT4", "WRKO", "WRKOO"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Session s;
    for (const char* name : userNames) {
      s.WriteFile(name, std::string("mine: ") + name + "\r\n\x1a");
      fs::permissions(s.folder / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    s.WriteFile("PART", "merged\r\n\x1a");
    s.Boot();
    s.Play(R"("first line" Enter "second line" Enter "third line" Ctrl-PgUp F1 Down F2)");
    s.Play(c.keys);
    EXPECT_EQ(s.ed.MessageNumber, 0);
    for (const char* name : userNames) {
      EXPECT_EQ(s.ReadFile(name), std::string("mine: ") + name + "\r\n\x1a") << name;
      EXPECT_EQ(fs::status(s.folder / name).permissions(),
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
          << name;
    }
    EXPECT_EQ(s.HiddenFiles(), std::vector<std::string>{});
  }
}

}  // namespace
