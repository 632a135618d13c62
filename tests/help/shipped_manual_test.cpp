// The shipped manual through the manual search: every command key of the key table, and Esc,
// Tab and Enter, open a page of their own that begins with the key's name and fits the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/key_table.h"
#include "frame/key_names.h"
#include "support/editor_test.h"

using ShippedManual = BootedEditor;

TEST_F(ShippedManual, EveryCommandKeyOpensAPageThatNamesItAndFitsTheScreen) {
  // The search knows extended keys and three keys with fixed pages; other character keys (Ctrl-C,
  // Backspace) are typed as text there.
  const std::vector<Key> fixedPages = {Key::Character(KeyChars::Esc), Key::Character(KeyChars::Tab),
                                       Key::Character(KeyChars::Enter)};
  std::vector<Key> keys;
  for (const KeyCommand& row : KeyTable())
    for (Key key : row.keys)
      if (key.IsExtended() || std::find(fixedPages.begin(), fixedPages.end(), key) != fixedPages.end()) keys.push_back(key);
  ASSERT_EQ(keys.size(), 93u);
  for (Key key : keys) {
    const std::string name = KeyName(key);
    s.Press({"F10", "3", name});
    EXPECT_TRUE(s.Row(1).starts_with(name + " ")) << name << " opens: " << s.Row(1);
    EXPECT_EQ(s.Text(25, 30, 11), "Hit any key") << name;
    s.Press({"x"});
    EXPECT_EQ(s.Text(24, 12, 5), "file=") << name << ": its page takes more than one screen";
  }
}
