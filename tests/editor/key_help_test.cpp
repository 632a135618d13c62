#include <gtest/gtest.h>

#include "frame/message_file.h"
#include "support/editor_test.h"

using KeyHelp = BootedEditor;

namespace {

void ExpectPair(Session& s, int first) {
  EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, first)) << first;
  EXPECT_EQ(s.Text(25, 1, MessageLength), ReadMessage(s.ed, first + 1)) << first;
}

}  // namespace

TEST_F(KeyHelp, F9StepsThroughTheThreePairs) {
  ExpectPair(s, 43);
  s.Press({"F9"});
  ExpectPair(s, 45);
  s.Press({"F9"});
  ExpectPair(s, 47);
  s.Press({"F9"});
  ExpectPair(s, 43);
}

TEST_F(KeyHelp, ARedrawKeepsThePairInTheScreenColour) {
  s.Press({"F9"});
  s.ed.ScreenColour = 3;
  s.Press({"PgUp"});
  ExpectPair(s, 45);
  EXPECT_EQ(s.Colour(23, 1), 3);
  EXPECT_EQ(s.Colour(24, 12), 3);
  EXPECT_EQ(s.Colour(24, 4), 11);
}

TEST_F(KeyHelp, OnTwentyFourRowsF9StepsThroughTheSixLinesOnRow23) {
  s.console.ShowRows(24);
  s.Press({"PgUp"});
  for (int record : {43, 44, 45, 46, 47, 48, 43}) {
    EXPECT_EQ(s.Text(23, 1, MessageLength), ReadMessage(s.ed, record)) << record;
    s.Press({"F9"});
  }
}
