#include "editor/page_display.h"

#include <gtest/gtest.h>

#include "support/editor_test.h"

namespace {

const std::string Vacant(1, static_cast<char>(176));

}  // namespace

using PageDisplay = BootedEditor;

TEST_F(PageDisplay, AFreshDocumentShowsBlankRowsAndOnlyThePageSlotsBecomeBlank) {
  for (int row = 1; row <= 21; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.ed.TextLines(21), " ");
  EXPECT_EQ(s.ed.TextLines(22), Vacant);
}

TEST_F(PageDisplay, StatusRowLayout) {
  const std::string row = s.Row(24);
  EXPECT_EQ(row.substr(11, 8), "file=AS ");
  EXPECT_EQ(row.substr(49, 20), "Quillbright  v1.10c ");
  EXPECT_EQ(row[69], 'L');
  EXPECT_EQ(row[79], ' ');
  for (int r = 22; r <= 25; ++r) EXPECT_EQ(s.ed.screen.At(r, 80).ch, ' ') << r;
}

// Between full redraws only the mark of unsaved work comes and goes on row 24: the figure of
// free memory after it stays the one the last redraw showed, one column further on or back.
TEST_F(PageDisplay, TheMarkOfUnsavedWorkMovesTheFreeMemoryFigureWithoutChangingIt) {
  const std::string before = s.Text(24, 12, 27), marked = "file=AS*" + before.substr(7, 19);
  ASSERT_TRUE(before.starts_with("file=AS ")) << before;
  PutCursor(s, 1, 30);
  s.Type("words enough to take memory of their own");
  EXPECT_EQ(s.Text(24, 12, 27), marked);
  s.Press({"Alt-Z"});  // nothing left unsaved: the mark goes
  EXPECT_EQ(s.Text(24, 12, 27), before);
  s.Type("words enough to take memory of their own");
  s.Press({"PgUp"});  // a full redraw counts afresh
  EXPECT_NE(s.Text(24, 12, 27), marked);
}

TEST_F(PageDisplay, CharacterModeShowsC) {
  s.ed.ModeLabel = "C";
  s.Press({"PgUp"});
  EXPECT_EQ(s.Text(24, 70, 1), "C");
}

TEST_F(PageDisplay, BrokenLinesAreErasedAtTheNextRedraw) {
  s.SetLine(2, "empty colours", "");
  s.SetLine(3, "short colours", PerCharacter({1, 2}));
  s.SetLine(4, "bad colour", std::string(10, static_cast<char>(40)));
  s.SetLine(5, "uniform too high", std::string(1, static_cast<char>(140)));
  s.SetLine(6, "fine", Uniform(2));
  s.Press({"PgUp"});
  for (int line : {2, 3, 4, 5}) {
    EXPECT_EQ(s.ed.TextLines(line), "IFC: line erased by Quillbright") << line;
    EXPECT_EQ(s.Text(line, 1, 31), "IFC: line erased by Quillbright");
    EXPECT_EQ(s.Colour(line, 1), 13);
  }
  EXPECT_EQ(s.Text(6, 1, 4), "fine");
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(PageDisplay, AltF2PaintsWithoutRepairSoTheErrorIsReportedThenRepaired) {
  s.SetLine(3, "broken", "");
  s.Press({"Alt-F2"});
  EXPECT_EQ(s.Colour(22, 1), 12);  // the report of error 5, in light red
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(3), "IFC: line erased by Quillbright");
}

TEST(PageDisplayClamp, APageNeverShowsPastTheEndOfTheStore) {
  Session s;
  s.Customise({{9, "190"}});
  s.Boot();
  for (int n = 1; n <= 30; ++n) s.SetLine(n, "line", Uniform(7));
  s.ed.TopOffset = 200;  // as a bookmark made in a longer document leaves it
  RedrawScreen(s.ed);
  EXPECT_EQ(s.ed.TopOffset, 169);
  EXPECT_EQ(s.Text(21, 1, 1), " ");
}

TEST_F(PageDisplay, PaintingLeavesTheCursorAfterTheLastWrite) {
  s.SetLine(21, std::string(80, 'y'), Uniform(7));
  PaintPage(s.ed);
  EXPECT_EQ(s.CursorRow(), 22);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.Row(21), std::string(80, 'y'));
}

// A merged line may be longer than 80: its row shows the first 80 characters and nothing of it
// spills into the next row or, from the last row, into the message, help and status rows; its
// colours still count to its end for the repair.
TEST_F(PageDisplay, ALineLongerThanTheRowStaysOnItsRow) {
  std::string long_line;
  for (int i = 0; i < 200; ++i) long_line += static_cast<char>('a' + i % 26);
  s.SetLine(5, long_line, Uniform(7));
  s.SetLine(6, "six", Uniform(7));
  s.SetLine(21, long_line, std::string(200, '\x03'));
  s.SetLine(20, long_line, std::string(100, '\x03'));  // no colours for characters 101 to 200
  s.Press({"PgUp"});
  EXPECT_EQ(s.Row(5), long_line.substr(0, 80));
  EXPECT_EQ(s.Row(6), "six" + std::string(77, ' '));
  EXPECT_EQ(s.Row(21), long_line.substr(0, 80));
  EXPECT_EQ(s.Text(22, 1, 10), std::string(10, ' '));
  EXPECT_EQ(s.Text(24, 12, 8), "file=AS*");  // the repaired line is a change
  EXPECT_EQ(s.ed.TextLines(21), long_line);
  EXPECT_EQ(s.ed.TextLines(20), "IFC: line erased by Quillbright");
}
