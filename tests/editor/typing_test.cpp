/*
 * Drives the editor by key presses and checks what typing, deleting and inserting do to the stored
 * text, its colours, the screen and the cursor. Lines are mostly put straight into the store, so a
 * PgUp follows to paint them before the keys under test. A line's colours are either one byte of
 * 100 plus the colour for the whole line, or one byte for each character, and an edit has to keep
 * text and colours in step. Insert mode may leave a line one character too long until the next
 * key, which then splits it; the last tests cover a store that has no room for that split.
 */
#include <gtest/gtest.h>

#include "support/editor_test.h"

using Typing = BootedEditor;

TEST_F(Typing, OverACharacterKeepsItsColour) {
  s.SetLine(1, "abc", PerCharacter({1, 12, 3}));
  s.Press({"PgUp", "Right"});
  s.Type("Z");
  EXPECT_EQ(s.ed.TextLines(1), "aZc");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 12, 3}));
  EXPECT_EQ(s.Colour(1, 2), 12);
}

TEST_F(Typing, OnAUniformLineTakesItsColourAndKeepsOneByte) {
  s.ed.DefaultColourCode = 110;
  s.Press({"F3"});
  s.Type("hey");
  EXPECT_EQ(s.ed.TextLines(2), "hey");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(10));
  EXPECT_EQ(s.Colour(2, 3), 10);
}

TEST_F(Typing, TheLastRowWarnsPastColumn70AndColumn80MovesThePageOn) {
  for (int i = 0; i < 20; ++i) s.Press({"Down"});
  // The cursor starts in column 1, so 69 steps bring it to column 70, the last one that does not
  // beep.
  for (int i = 0; i < 69; ++i) s.Press({"Right"});
  int before = s.console.Beeps();
  s.Type("a");  // column 70
  EXPECT_EQ(s.console.Beeps(), before);
  s.Type("bcdefghijk");  // columns 71..80
  EXPECT_EQ(s.console.Beeps(), before + 10);
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.ed.TopOffset, 1);
  s.Type("z");  // on line 22, now on row 21
  EXPECT_EQ(s.ed.TextLines(21).size(), 80u);
  EXPECT_EQ(s.ed.TextLines(22), "z");
  EXPECT_EQ(s.Text(20, 71, 10), "bcdefghijk");
}

TEST_F(Typing, DelShortensTheLineAndBlanksTheLastCell) {
  s.SetLine(1, "abc", PerCharacter({1, 2, 3}));
  s.Press({"PgUp", "Right", "Right", "Del"});
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 2}));
  EXPECT_EQ(s.Text(1, 1, 3), "ab ");
  s.Press({"Del"});  // past the end: nothing
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  s.Press({"Home", "Del"});
  EXPECT_EQ(s.ed.TextLines(1), "b");
  // The colour goes with its character: once "a" is deleted, "b" stands in column 1 and still has
  // colour 2.
  EXPECT_EQ(s.Colour(1, 1), 2);
}

TEST_F(Typing, DelOnAUniformLine) {
  s.SetLine(1, "abc", Uniform(5));
  s.Press({"PgUp", "Del"});
  EXPECT_EQ(s.ed.TextLines(1), "bc");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(5));
  EXPECT_EQ(s.Text(1, 1, 3), "bc ");
}

TEST_F(Typing, CtrlEndErasesToTheEndOfTheLine) {
  s.SetLine(1, "abcdefghijklmnopqrst", std::string(20, '\x03'));
  s.SetLine(2, "second line", Uniform(4));
  s.Press({"PgUp", "Right", "Right", "Right", "Right", "Ctrl-End"});
  EXPECT_EQ(s.ed.TextLines(1), "abcd");
  EXPECT_EQ(s.ed.ColourLines(1), std::string(4, '\x03'));
  EXPECT_EQ(s.Text(1, 1, 6), "abcd  ");
  EXPECT_EQ(s.CursorCol(), 5);
  s.Press({"Down", "Home", "Down", "Ctrl-End"});
  EXPECT_EQ(s.ed.TextLines(2), " ");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));
  EXPECT_EQ(s.Row(2), std::string(80, ' '));
}

TEST_F(Typing, InsertPushesTheRestRight) {
  s.SetLine(1, "acd", PerCharacter({1, 2, 3}));
  s.Press({"PgUp", "Right", "Ins"});
  EXPECT_EQ(s.Text(24, 45, 1), "i");
  EXPECT_EQ(s.Colour(24, 45), 23);
  s.Type("b");
  EXPECT_EQ(s.ed.TextLines(1), "abcd");
  // The new character takes the colour of the one it pushes right, here the 2 of "c".
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 2, 2, 3}));
  EXPECT_EQ(s.Text(1, 1, 4), "abcd");
  EXPECT_EQ(s.Colour(1, 2), 2);
  EXPECT_EQ(s.Colour(1, 4), 3);
  s.Press({"Esc"});  // ends insert mode, then does its own work
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.ed.screen.CursorState().start, 1);
  // Inserted characters do not count towards the automatic save, while a character typed in
  // overwrite mode adds one; other tests use this count to tell the two modes apart.
  EXPECT_EQ(s.ed.AutoSaveCount, 0);
}

TEST_F(Typing, InsertOnAUniformLineKeepsItsSingleColourByte) {
  s.SetLine(1, "ac", Uniform(9));
  s.Press({"PgUp", "Right", "Ins"});
  s.Type("b");
  // The uniform byte 109 and a second one for "b" make two bytes for three characters. Ending
  // insert mode brings them back to the single byte.
  EXPECT_EQ(s.ed.ColourLines(1), std::string(2, static_cast<char>(109)));  // spread while inserting
  s.Press({"Esc"});
  EXPECT_EQ(s.ed.TextLines(1), "abc");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(9));
  EXPECT_EQ(s.Colour(1, 3), 9);
}

TEST_F(Typing, InsertDoesNotStartInColumn80) {
  for (int i = 0; i < 79; ++i) s.Press({"Right"});
  s.Press({"Ins"});
  s.Type("q");
  EXPECT_EQ(s.ed.TextLines(1).back(), 'q');
  EXPECT_EQ(s.ed.AutoSaveCount, 1);  // typed in overwrite mode
}

// The cursor is in column 5, beyond the two characters. The first key is used up by leaving insert
// mode, and the next one is typed in column 5, with blanks filling columns 3 and 4.
TEST_F(Typing, InsertPastTheEndOnlyEndsInsertMode) {
  s.SetLine(1, "ab", Uniform(7));
  s.Press({"PgUp", "Right", "Right", "Right", "Right", "Ins"});
  s.Type("q");
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  EXPECT_EQ(s.Text(24, 45, 1), " ");
  s.Type("r");
  EXPECT_EQ(s.ed.TextLines(1), "ab  r");
}

TEST_F(Typing, InsertIntoAFullLineSplitsItAtTheNextKey) {
  std::string full;
  for (int i = 0; i < 80; ++i) full += static_cast<char>('0' + i % 10);
  s.SetLine(1, full, Uniform(7));
  s.Press({"PgUp"});
  for (int i = 0; i < 9; ++i) s.Press({"Right"});  // column 10
  s.Press({"Ins"});
  s.Type("A");
  EXPECT_EQ(s.ed.TextLines(1).size(), 81u);
  s.Type("B");
  EXPECT_EQ(s.ed.TextLines(1), full.substr(0, 9) + "AB");
  // The split happens with the cursor in column 11, after "A". The rest gets two blanks fewer than
  // the cursor column, 9 here, so it keeps the columns it had before "A" went in: 9 blanks and 71
  // digits make 80.
  EXPECT_EQ(s.ed.TextLines(2), std::string(9, ' ') + full.substr(9));
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 12);
  EXPECT_EQ(s.ed.AutoSaveCount, 1);  // B was typed in overwrite mode
}

TEST_F(Typing, SplitOnTheLastRowKeepsThePage) {
  s.SetLine(21, std::string(80, 'x'), Uniform(7));
  s.Press({"PgUp"});
  for (int i = 0; i < 20; ++i) s.Press({"Down"});
  for (int i = 0; i < 4; ++i) s.Press({"Right"});
  s.Press({"Ins"});
  s.Type("AB");
  EXPECT_EQ(s.ed.TopOffset, 0);
  EXPECT_EQ(s.ed.TextLines(21), "xxxxAB");
  // The cursor is in column 6 at the split, so the rest of 76 characters goes below behind 4
  // blanks, on a line just past the page.
  EXPECT_EQ(s.ed.TextLines(22), std::string(4, ' ') + std::string(76, 'x'));
  EXPECT_EQ(s.CursorRow(), 21);
  EXPECT_EQ(s.CursorCol(), 7);
}

TEST_F(Typing, InsertingIntoColumn80EndsInsertModeWithNothingLost) {
  s.Press({"Ins"});
  s.Type(std::string(80, 'x'));
  EXPECT_EQ(s.ed.TextLines(1), std::string(80, 'x'));  // the line's one blank fell off the end
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(7));
  EXPECT_EQ(s.Text(22, 1, 5), "     ");  // no report
  EXPECT_EQ(s.CursorCol(), 80);
  EXPECT_EQ(s.Text(24, 45, 1), " ");
  s.Type("y");  // overwrite typing goes on in column 80
  EXPECT_EQ(s.ed.TextLines(1), std::string(79, 'x') + "y");
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
}

TEST_F(Typing, InsertingIntoColumn80MovesAPushedCharacterToTheLineBelow) {
  s.SetLine(1, "b", PerCharacter({3}));
  s.SetLine(2, "next", Uniform(7));
  s.Press({"PgUp", "Ins"});
  s.Type(std::string(79, 'a') + "c");
  EXPECT_EQ(s.ed.TextLines(1), std::string(79, 'a') + "c");
  EXPECT_EQ(s.ed.ColourLines(1), std::string(80, '\x03'));
  EXPECT_EQ(s.ed.TextLines(2), std::string(79, ' ') + "b");
  EXPECT_EQ(s.ed.TextLines(3), "next");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 80);
}

TEST_F(Typing, DelOfTheOnlyCharacterOfAPerCharacterLineKeepsTheLine) {
  s.SetLine(1, "a", PerCharacter({12}));
  s.Press({"PgUp", "Del", "Alt-F2"});
  EXPECT_EQ(s.ed.TextLines(1), "");
  // With its one character gone the line would have no colour bytes, which the repair takes for a
  // broken line. The colour is therefore kept as the uniform code, 112.
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(12));
  EXPECT_EQ(s.Text(1, 1, 4), "    ");  // not replaced by the line repair
}

// A store with no room below line 1: the split (or the push past column 80) that insert mode
// needs cannot be made, so the last insertion is taken back and no line grows past 80.
TEST(TypingWithoutRoom, InsertModeTakesTheInsertionBackInsteadOfMakingALineOf81) {
  std::string digits;
  for (int i = 0; i < 80; ++i) digits += static_cast<char>('0' + i % 10);
  struct Case {
    const char* what;
    std::string line;
    int column;
    std::string keys, kept;
  };
  // In the first case "A" makes 81 characters and "B" asks for a split, so "A" is taken out again.
  // In the second "A" goes into column 79 and fills the line to 80 with the digit 8 last; "B" in
  // column 80 would push that 8 out, so "B" is taken back.
  const Case cases[] = {
      {"split at the next key", digits, 10, "AB", digits},
      {"push from column 80", digits.substr(0, 79), 79, "AB", digits.substr(0, 78) + "A8"},
  };
  for (const Case& c : cases) {
    Session s;
    s.Customise({{9, "24"}});
    s.Boot();
    for (int n = 2; n <= 22; ++n) s.SetLine(n, "used", Uniform(7));
    s.SetLine(1, c.line, std::string(c.line.size(), '\x05'));
    s.Press({"PgUp"});
    for (int i = 1; i < c.column; ++i) s.Press({"Right"});
    s.Press({"Ins"});
    s.Type(c.keys);
    EXPECT_EQ(s.ed.TextLines(1), c.kept) << c.what;
    EXPECT_EQ(s.ed.ColourLines(1), std::string(80, '\x05')) << c.what;
    EXPECT_EQ(s.Text(22, 1, 14), "INSERT:NO ROOM") << c.what;
    EXPECT_NE(s.Text(24, 45, 1), "i") << c.what;
    s.Type("z");  // typing goes on in overwrite mode, at home
    EXPECT_EQ(s.ed.TextLines(1), "z" + c.kept.substr(1)) << c.what;
  }
}

// A line longer than 80 before insert mode began (a merge keeps long lines whole): the first
// key splits it without losing a character; without room the line stays as it is.
TEST(TypingOnALongLine, TheSplitKeepsEveryCharacter) {
  std::string digits;
  for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + i % 10);
  struct Case {
    int capacity, column;
    std::string first, second;
  };
  const Case cases[] = {
      {190, 10, digits.substr(0, 9) + "A", std::string(8, ' ') + digits.substr(9)},
      {190, 1, "A", digits},
      {24, 1, digits, "used"},  // no room: nothing split, nothing taken out
      {24, 10, digits, "used"},
  };
  for (const Case& c : cases) {
    Session s;
    s.Customise({{9, std::to_string(c.capacity)}});
    s.Boot();
    for (int n = 2; n <= 22; ++n) s.SetLine(n, "used", Uniform(7));
    s.SetLine(1, digits, Uniform(5));
    s.Press({"PgUp"});
    for (int i = 1; i < c.column; ++i) s.Press({"Right"});
    s.Press({"Ins"});
    s.Type("A");
    EXPECT_EQ(s.ed.TextLines(1), c.first) << c.capacity << " " << c.column;
    EXPECT_EQ(s.ed.TextLines(2), c.second) << c.capacity << " " << c.column;
    EXPECT_EQ(s.ed.LastProgramFault, "") << c.capacity << " " << c.column;
  }
}
