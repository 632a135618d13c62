/*
 * Checks the two keys that open a new line below the cursor line: Alt-B moves the text from the
 * cursor on into it, and Alt-U puts the last deleted line there. Each test fills the store,
 * presses PgUp, places the cursor and then compares texts, colours and cursor. Lines further down
 * must move by one and keep their contents.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"

namespace {

// A slot without a line holds this one character, while a blank line holds a single space; the
// checks below tell the two apart.
const std::string Vacant(1, static_cast<char>(176));

using LineSplit = BootedEditor;

TEST_F(LineSplit, AltBMovesTheTextFromTheCursorToANewLineWithItsColours) {
  s.SetLine(1, "0123456789", PerCharacter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  s.SetLine(2, "next", Uniform(3));
  s.Press({"PgUp"});
  // The block is marked only so that the last check can show that the split removes the mark.
  MarkBlock(s, 2, 1, 2, 1);
  PutCursor(s, 1, 5);
  s.Press({"Alt-B"});
  EXPECT_EQ(s.ed.TextLines(1), "0123");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 2, 3, 4}));
  EXPECT_EQ(s.ed.TextLines(2), "456789");
  EXPECT_EQ(s.ed.ColourLines(2), PerCharacter({5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(s.ed.TextLines(3), "next");
  EXPECT_EQ(s.Colour(2, 1), 5);
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 5);
  EXPECT_EQ(s.ed.BlockStart, 0);
}

TEST_F(LineSplit, AltBOnAUniformLineGivesBothHalvesItsColour) {
  s.SetLine(1, "uniform line", Uniform(5));
  s.Press({"PgUp"});
  // Column 8 is the space after the word, so the space goes to the new line with the rest.
  PutCursor(s, 1, 8);
  s.Press({"Alt-B"});
  EXPECT_EQ(s.ed.TextLines(1), "uniform");
  EXPECT_EQ(s.ed.TextLines(2), " line");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(5));
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(5));
}

TEST_F(LineSplit, AltBLeavesAtLeastOneCharacterAndMovesAtLeastThree) {
  s.SetLine(1, "012345678", Uniform(5));
  s.Press({"PgUp"});
  // Of nine characters, column 1 would leave none behind, column 8 would move only two, and column
  // 20 lies past the end. Column 7, tried afterwards, moves exactly three.
  for (int col : {1, 8, 20}) {
    PutCursor(s, 1, col);
    s.Press({"Alt-B"});
    EXPECT_EQ(s.ed.TextLines(1), "012345678") << col;
    EXPECT_TRUE(s.ed.TextLines(2) == " " || s.ed.TextLines(2) == Vacant) << col;
  }
  PutCursor(s, 1, 7);
  s.Press({"Alt-B"});
  EXPECT_EQ(s.ed.TextLines(2), "678");
}

TEST_F(LineSplit, AltBOnTheLastPageRowMovesThePageOnToTheNewLine) {
  s.SetLine(21, "last row of the page", Uniform(2));
  s.Press({"PgUp"});
  PutCursor(s, 21, 6);
  s.Press({"Alt-B"});
  EXPECT_EQ(s.ed.TextLines(21), "last ");
  EXPECT_EQ(s.ed.TextLines(22), "row of the page");
  EXPECT_EQ(s.ed.TopOffset, 21);
  EXPECT_EQ(s.Text(1, 1, 15), "row of the page");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST_F(SmallStore, AltBAndAltUSayNoRoomInAFullStoreAndChangeNothing) {
  // These lines leave two of the 190 slots vacant, and that already counts as no room.
  for (int n = 1; n <= 188; ++n) s.SetLine(n, "line " + std::to_string(n), Uniform(7));
  for (const char* key : {"Alt-B", "Alt-U"}) {
    s.Press({"PgUp"});
    PutCursor(s, 10, 3);
    s.Press({key});
    EXPECT_EQ(s.Text(22, 1, 14), "INSERT:NO ROOM") << key;
    EXPECT_EQ(s.ed.TextLines(10), "line 10") << key;
    EXPECT_EQ(s.ed.TextLines(11), "line 11") << key;
    EXPECT_EQ(s.ed.TextLines(189), Vacant) << key;
    EXPECT_EQ(s.CursorRow(), 1) << key;
  }
}

TEST_F(LineSplit, AltUPutsTheDeletedLineBackBelowAsOftenAsAsked) {
  s.SetLine(1, "top", Uniform(2));
  s.SetLine(2, "gone", PerCharacter({1, 2, 3, 4}));
  s.Press({"PgUp"});
  PutCursor(s, 1, 1);
  s.Press({"Alt-U"});  // right after start-up: a blank line in colour 7
  EXPECT_EQ(s.ed.TextLines(2), " ");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));
  EXPECT_EQ(s.ed.TextLines(3), "gone");

  PutCursor(s, 3, 1);
  s.Press({"F4"});
  PutCursor(s, 1, 2);
  s.Press({"Alt-U"});
  PutCursor(s, 1, 2);
  s.Press({"Alt-U"});
  for (int n : {2, 3}) {
    EXPECT_EQ(s.ed.TextLines(n), "gone") << n;
    EXPECT_EQ(s.ed.ColourLines(n), PerCharacter({1, 2, 3, 4})) << n;
  }
  EXPECT_EQ(s.ed.TextLines(4), " ");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

}  // namespace
