// The dispatch finds a key's row once and keeps it: what it finds is still the table's own
// answer for every key there is.
#include "app/key_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/key_table.h"

namespace {

bool InTable(Key key) {
  for (const KeyCommand& row : KeyTable())
    if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return true;
  return false;
}

TEST(KeyDispatch, TypesIntoTextExactlyTheCharactersNoRowHolds) {
  int typed = 0;
  for (int code = 1; code < 256; ++code) {
    const Key key = Key::Character(static_cast<uint8_t>(code));
    EXPECT_EQ(TypesIntoText(key), !InTable(key)) << code;
    typed += TypesIntoText(key);
  }
  EXPECT_GT(typed, 200);  // letters, digits, punctuation and the code page's glyphs
  for (int scan = 0; scan < 256; ++scan) EXPECT_FALSE(TypesIntoText(Key::Extended(static_cast<uint8_t>(scan)))) << scan;
  // A character that comes with a scan code as well is looked up in the table all the same.
  EXPECT_EQ(TypesIntoText(Key{'a', 30}), !InTable(Key{'a', 30}));
}

}  // namespace
