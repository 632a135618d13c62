#include <gtest/gtest.h>

#include "support/session.h"

// Each AutoSave hands its key back to be typed once more, which counts 1 towards the next;
// with a limit below 1 that second typing must not start another AutoSave.
TEST(AutoSaveStep, ALimitBelowOneSavesEverySecondCharacterAndGoesOn) {
  for (const char* limit : {"0", "-10"}) {
    Session s;
    s.Customise({{8, limit}});
    s.Boot();
    EXPECT_EQ(s.ed.AutoSaveLimit, std::stoi(limit));  // the setting itself is kept as it came
    s.Type("a");
    EXPECT_EQ(s.ed.AutoSaveCount, 1) << limit;
    s.Type("bc");
    EXPECT_EQ(s.ed.TextLines(1), "abc") << limit;
    EXPECT_EQ(s.ReadFile("AS"), "abc\r\n\x1a") << limit;
    EXPECT_EQ(s.ed.AutoSaveCount, 1) << limit;
    EXPECT_EQ(s.CursorCol(), 4) << limit;
  }
}

// With the AutoSave pair unwritable, one report, then typing goes on where it was.
TEST(AutoSaveStep, AFailedAutoSaveIsReportedOnceAndTypingGoesOn) {
  Session s;
  s.Customise({{8, "3"}});
  s.Boot();
  s.disk.writeProtected = true;
  s.Type("abcd");
  EXPECT_EQ(s.ed.MessageNumber, 70);
  s.Press({"Enter"});  // the key that closes the report is not typed
  s.Type("ef");
  EXPECT_EQ(s.ed.TextLines(1), "abcdef");
  EXPECT_EQ(s.CursorCol(), 7);
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.Text(22, 1, 5), "     ");
  s.ed.MessageNumber = 0;
  s.Type("gh");  // the next try comes only after another 3 characters
  EXPECT_EQ(s.ed.MessageNumber, 70);
}
