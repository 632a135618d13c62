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

TEST(PersonalName, OnlyAWholeNameOfTheListCounts) {
  for (const char* name : {"DO", "PHONE", "CAL", "BUY", "CHECK", "ARC"}) EXPECT_TRUE(IsPersonalName(name)) << name;
  for (const char* name : {"", "ON", "A", "C", "HECK", "CA", "DO|", "PHONE|CAL", "cal", "LETTER"})
    EXPECT_FALSE(IsPersonalName(name)) << name;
}
