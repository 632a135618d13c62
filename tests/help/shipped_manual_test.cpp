// The shipped manual through the manual search: every command key of the key table, and Esc,
// Tab and Enter, open a page of their own that begins with the key's name and fits the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/key_table.h"
#include "frame/key_names.h"
#include "support/editor_test.h"

using ShippedManual = BootedEditor;

TEST_F(ShippedManual, EveryCommandKeyOpensAPageThatNamesItAndFitsTheScreen) {
  std::vector<Key> keys = ExtendedCommandKeys();
  for (uint8_t c : {KeyChars::Esc, KeyChars::Tab, KeyChars::Enter}) keys.push_back(Key::Character(c));
  for (Key key : keys) {
    const std::string name = KeyName(key);
    s.Press({"F10", "3", name});
    EXPECT_TRUE(s.Row(1).starts_with(name + " ")) << name << " opens: " << s.Row(1);
    EXPECT_EQ(s.Text(25, 30, 11), "Hit any key") << name;
    s.Press({"x"});
    EXPECT_EQ(s.Text(24, 12, 5), "file=") << name << ": its page takes more than one screen";
  }
}
