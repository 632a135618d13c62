#include <gtest/gtest.h>

#include "frame/editor.h"
#include "support/error_of.h"
#include "support/editor_test.h"

using DocumentStore = BootedEditor;

TEST_F(DocumentStore, FindLastLineSkipsTrailingBlankLinesAndFindsNoneOnAStoreWithoutText) {
  s.SetLine(3, "text", Uniform(7));
  s.SetLine(4, " ", Uniform(7));
  FindLastLine(s.ed);
  EXPECT_EQ(s.ed.LastLine, 3);
  EXPECT_EQ(s.ed.LastSlot, 21);  // the page painted at start-up
  ClearDocument(s.ed);
  FindLastLine(s.ed);
  EXPECT_EQ(s.ed.LastLine, 0);
  EXPECT_EQ(s.ed.LastSlot, 0);
  s.SetLine(1, " ", Uniform(7));  // blank lines only, as a painted new page leaves them
  s.SetLine(2, " ", Uniform(7));
  FindLastLine(s.ed);
  EXPECT_EQ(s.ed.LastLine, 0);
  EXPECT_EQ(s.ed.LastSlot, 2);
}

TEST_F(DocumentStore, SpreadUniformColour) {
  s.SetLine(1, "twelve chars", Uniform(2));
  s.ed.CurrentLine = 1;
  s.ed.LineLength = 12;
  SpreadUniformColour(s.ed);
  EXPECT_EQ(s.ed.ColourLines(1), std::string(12, '\x02'));
  SpreadUniformColour(s.ed);  // already per character: unchanged
  EXPECT_EQ(s.ed.ColourLines(1), std::string(12, '\x02'));
}

TEST(LineSlots, ASlotOutsideTheStoreIsError9) {
  for (int capacity : {24, 1249, MaxCapacity}) {
    LineSlots slots(capacity);
    EXPECT_NO_THROW(slots(0));
    EXPECT_NO_THROW(slots(capacity));
    for (int n : {-1, capacity + 1}) EXPECT_EQ(ErrorOf([&] { slots(n); }), 9) << capacity << " " << n;
  }
}

// The count follows every way a slot changes: writing, exchanging, rotating, copying the whole
// set, growing and shrinking it; slot 0 never counts, even rotated.
TEST(LineSlots, HeldBytesFollowEveryChange) {
  LineSlots slots(30);
  const auto counted = [](const LineSlots& set) {
    std::size_t bytes = 0;
    for (int n = 1; n <= set.Last(); ++n) bytes += set(n).size();
    return bytes;
  };
  slots.Set(0, "slot zero");
  slots.Set(1, "one");
  slots.Set(30, std::string(90, 'x'));
  EXPECT_EQ(slots.HeldBytes(), 93u);
  slots.Edit(1, [](std::string& slot) { slot += " more"; });
  PackedLine other("exchanged");
  slots.Exchange(30, other);
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
  slots.Rotate(1, 30, 7);  // "one more" to slot 8, "exchanged" to 7
  slots.Edit(8, [](std::string& slot) { slot += "!"; });
  slots.RotateUnrecorded(5, 9, -1);
  slots.Edit(7, [](std::string& slot) { slot += "!"; });
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
  const LineSlots copy = slots;
  slots.Set(2, "two");
  EXPECT_EQ(copy.HeldBytes(), counted(copy));
  slots = copy;
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
  for (int capacity : {10, 40}) {
    slots.Resize(capacity);
    EXPECT_EQ(slots.HeldBytes(), counted(slots)) << capacity;
  }
  // Every slot written at once, and slot 0 rotated in and out of the counted ones.
  for (int n = 1; n <= 40; ++n) slots.Set(n, std::string(static_cast<std::size_t>(n), 'w'));
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
  slots.Set(7, "seven");
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
  slots.Rotate(0, 9, 3);
  EXPECT_EQ(slots.HeldBytes(), counted(slots));
}

TEST(PersonalName, OnlyAWholeNameOfTheListCounts) {
  for (const char* name : {"DO", "PHONE", "CAL", "BUY", "CHECK", "ARC"}) EXPECT_TRUE(IsPersonalName(name)) << name;
  for (const char* name : {"", "ON", "A", "C", "HECK", "CA", "DO|", "PHONE|CAL", "cal", "LETTER"})
    EXPECT_FALSE(IsPersonalName(name)) << name;
}
