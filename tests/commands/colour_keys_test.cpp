/*
 * Drives the colour keys and checks the colour strings they leave in the store, with samples of
 * the screen and the cursor. A colour string holds either one code for the whole line (Uniform) or
 * one colour for each character (PerCharacter), and much of what is tested is when a key turns one
 * form into the other. The fixture starts on the first page in line mode, so line n is on row n.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/editor_test.h"

namespace {

class ColourKeys : public BootedEditor {
 protected:
  void SetUp() override {
    BootedEditor::SetUp();
    s.Press({"PgUp"});
  }
  // Alt-9 is a toggle, so call this only from line mode. A failed ASSERT leaves just this helper;
  // the calling test runs on.
  void CharacterMode() {
    s.Press({"Alt-9"});
    ASSERT_EQ(s.ed.ColourMode, 1);
  }
};

TEST_F(ColourKeys, LineModeColoursTheLineAndMovesDownARow) {
  for (int n = 1; n <= 21; ++n) s.SetLine(n, "line", PerCharacter({1, 2, 3, 4}));
  PutCursor(s, 5, 3);
  s.Press({"Alt-2", "Alt-2", "Alt-2"});
  for (int n = 5; n <= 7; ++n) {
    EXPECT_EQ(s.ed.ColourLines(n), Uniform(2)) << n;
    EXPECT_EQ(s.Colour(n, 4), 2) << n;
  }
  EXPECT_EQ(s.ed.ColourLines(8), PerCharacter({1, 2, 3, 4}));
  EXPECT_EQ(s.CursorRow(), 8);
  EXPECT_EQ(s.CursorCol(), 3);

  // Row 21 is the last of the page, so the cursor stays and both presses colour the same line.
  PutCursor(s, 21, 2);
  s.Press({"Alt-7", "Alt-7"});
  EXPECT_EQ(s.ed.ColourLines(21), Uniform(7));
  EXPECT_EQ(s.CursorRow(), 21);
}

TEST_F(ColourKeys, CharacterModeColoursCharacterAfterCharacter) {
  s.SetLine(1, std::string(20, 'w'), Uniform(7));
  CharacterMode();
  EXPECT_EQ(s.Text(24, 70, 1), "C");
  PutCursor(s, 1, 10);
  s.Press({"Alt-4", "Alt-4", "Alt-4"});
  // The single code of the line has become one colour per character: columns 10 to 12 are offsets
  // 9 to 11, and the rest keep 7.
  std::string expected(20, '\x07');
  expected.replace(9, 3, "\x04\x04\x04");
  EXPECT_EQ(s.ed.ColourLines(1), expected);
  EXPECT_EQ(s.Colour(1, 12), 4);
  EXPECT_EQ(s.CursorCol(), 13);

  PutCursor(s, 1, 21);  // beyond the text
  s.Press({"Alt-1"});
  EXPECT_EQ(s.ed.ColourLines(1), expected);
  s.Press({"Alt-9"});
  // Line mode is -2 here, the bitwise complement of 1, so a test for it must not expect 0.
  EXPECT_EQ(s.ed.ColourMode, -2);
  EXPECT_EQ(s.Text(24, 70, 1), "L");
}

// Alt-5 and Alt-8 on a line of one colour in line mode, and on the character in column 1
// in character mode: the colour string afterwards.
struct ShadeCase {
  const char* key;
  bool characterMode;
  std::string before, after;
};

class ShadeKeys : public ColourKeys, public testing::WithParamInterface<ShadeCase> {};

TEST_P(ShadeKeys, ChangeOnlyTheColoursTheyAreFor) {
  const ShadeCase& c = GetParam();
  s.SetLine(1, "ab", c.before);
  if (c.characterMode) CharacterMode();
  PutCursor(s, 1, 1);
  s.Press({c.key});
  EXPECT_EQ(s.ed.ColourLines(1), c.after);
}

// Where they apply, Alt-5 adds 8 and Alt-8 adds 16: 2 becomes 10, 12 becomes 28. In line mode a
// per-character string is left alone even if its colours agree, as {2, 2} shows. In character mode
// a uniform string is spelled out when its first character changes, Uniform(6) to {14, 6}, but
// stays uniform when nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadeKeys,
    testing::Values(ShadeCase{"Alt-5", false, Uniform(1), Uniform(1)},  // blue has no bright form here
                    ShadeCase{"Alt-5", false, Uniform(2), Uniform(10)},
                    ShadeCase{"Alt-5", false, Uniform(7), Uniform(15)},
                    ShadeCase{"Alt-5", false, Uniform(10), Uniform(10)},
                    ShadeCase{"Alt-5", false, PerCharacter({2, 2}), PerCharacter({2, 2})},
                    ShadeCase{"Alt-5", true, PerCharacter({3, 2}), PerCharacter({11, 2})},
                    ShadeCase{"Alt-5", true, Uniform(6), PerCharacter({14, 6})},
                    ShadeCase{"Alt-5", true, PerCharacter({9, 2}), PerCharacter({9, 2})},
                    ShadeCase{"Alt-8", false, Uniform(7), Uniform(23)},
                    ShadeCase{"Alt-8", false, Uniform(1), Uniform(17)},
                    ShadeCase{"Alt-8", false, Uniform(20), Uniform(20)},
                    ShadeCase{"Alt-8", false, PerCharacter({2, 2}), PerCharacter({2, 2})},
                    ShadeCase{"Alt-8", true, PerCharacter({12, 2}), PerCharacter({28, 2})},
                    ShadeCase{"Alt-8", true, PerCharacter({1, 2}), PerCharacter({1, 2})},
                    ShadeCase{"Alt-8", true, Uniform(7), Uniform(7)}));

TEST_F(ColourKeys, AltCSetsTheScreenColourFrom0To7Only) {
  for (const char* answer : {"9", "-1"}) {
    s.Press({"Alt-C"});
    s.Type(answer);
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.ScreenColour, 7) << answer;
  }
  s.Press({"Alt-C", "3", "Enter"});
  EXPECT_EQ(s.ed.ScreenColour, 3);
  EXPECT_EQ(s.Colour(24, 12), 3);  // "file=" in the new colour after the redraw
}

TEST_F(ColourKeys, AltPColoursTheMarkedColumnsOfLongEnoughLines) {
  s.SetLine(1, "abcdefghij", Uniform(6));
  s.SetLine(2, "abcdefghij", PerCharacter({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  s.SetLine(3, "abcd", Uniform(6));
  MarkBlock(s, 1, 3, 3, 5);
  s.Press({"Alt-P", "1", "2", "Enter"});
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({6, 6, 12, 12, 12, 6, 6, 6, 6, 6}));
  EXPECT_EQ(s.ed.ColourLines(2), PerCharacter({1, 1, 12, 12, 12, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.ed.ColourLines(3), Uniform(6));
  EXPECT_EQ(s.Colour(2, 4), 12);
  EXPECT_EQ(s.ed.BlockStart, 0);
}

// A colour that the screen cannot show would cost the line at the next redraw, and an F2
// column left of the F1 column marks no columns: both are reported before anything changes.
TEST_F(ColourKeys, AltPRefusesAColourOutsideTheScreenAndAReversedStretch) {
  struct Refusal {
    int startCol, endCol;
    const char* colour;
  };
  for (const Refusal& c : {Refusal{3, 5, "32"}, Refusal{3, 5, "-1"}, Refusal{5, 3, "4"}}) {
    s.SetLine(1, "abcdefghij", Uniform(6));
    MarkBlock(s, 1, c.startCol, 1, c.endCol);
    s.Press({"Alt-P"});
    s.Type(c.colour);
    s.Press({"Enter"});
    EXPECT_EQ(s.Text(22, 1, 18), "Value out of range") << c.colour;
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.ColourLines(1), Uniform(6)) << c.colour;
    EXPECT_EQ(s.ed.BlockStart, 1) << c.colour;
  }
  // Equal columns mark one character; only an F2 column further left is refused.
  MarkBlock(s, 1, 3, 1, 3);
  s.Press({"Alt-P", "3", "1", "Enter"});  // the last blinking colour is a colour
  EXPECT_EQ(s.ed.ColourLines(1)[2], 31);
}

// F5 marks the lines of the whole text as its block, but no columns: Alt-P then refuses, and an
// empty line keeps its colour string.
TEST_F(ColourKeys, AltPRefusesABlockWithoutColumns) {
  s.SetLine(1, "abcdefghij", Uniform(6));
  s.SetLine(2, "", Uniform(6));
  s.SetLine(3, "abc", Uniform(6));
  s.Press({"PgUp", "F5", "Enter"});  // the print's question, answered by neither B nor C
  ASSERT_EQ(s.ed.BlockStart, 1);
  s.Press({"Alt-P", "4", "Enter"});
  EXPECT_EQ(s.Text(22, 1, 18), "Value out of range");
  s.Press({"Enter"});
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(s.ed.ColourLines(line), Uniform(6)) << line;
}

// The code is 100 plus the colour. Since 107 also stands for a refusal, no case may enter colour
// 7: the test would then expect the old per-character colours.
struct DocumentColourCase {
  const char* answer;
  int code;  // the DefaultColourCode afterwards; 107 is the one it had
};

class DocumentColour : public ColourKeys, public testing::WithParamInterface<DocumentColourCase> {};

TEST_P(DocumentColour, IsAColourFrom2To15ForEveryLine) {
  const DocumentColourCase& c = GetParam();
  s.SetLine(1, "first", PerCharacter({1, 2, 3, 4, 5}));
  s.Press({"Alt-equals"});
  s.Type(c.answer);
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.DefaultColourCode, c.code);
  const std::string expected = c.code == 107 ? PerCharacter({1, 2, 3, 4, 5}) : Uniform(c.code - 100);
  EXPECT_EQ(s.ed.ColourLines(1), expected);
  if (c.code == 107) return;
  // The colour goes to the whole store, whether or not a line holds text: an unused line, one far
  // below the page and the last slot are sampled.
  for (int n : {2, 600, static_cast<int>(s.ed.Capacity)}) EXPECT_EQ(s.ed.ColourLines(n), Uniform(c.code - 100)) << n;
  s.Press({"F3"});
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(c.code - 100));  // a new line takes the colour too
}

// The answer is read as a number, blanks dropped, and rounded: "14.6" gives 15, "&HC" 12 and "1D1"
// 10, while "&H10" is 16 and refused.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentColour,
                         testing::Values(DocumentColourCase{"1", 107}, DocumentColourCase{"16", 107},
                                         DocumentColourCase{"x", 107}, DocumentColourCase{"12", 112},
                                         DocumentColourCase{"2", 102}, DocumentColourCase{"14.6", 115},
                                         DocumentColourCase{" 1 2 ", 112}, DocumentColourCase{"&HC", 112},
                                         DocumentColourCase{"1D1", 110}, DocumentColourCase{"&H10", 107}));

// Bytes from 100 up are uniform codes, lower ones are colours of single characters. Twenty 3s
// shrink to the one code for colour 3 and two 0s to the byte 100, but three bytes of 107 are
// uniform codes already and keep their length.
TEST_F(ColourKeys, AltOCompactsPerCharacterStringsOfOneColour) {
  s.SetLine(1, std::string(20, 'x'), std::string(20, '\x03'));
  s.SetLine(2, "ab", PerCharacter({3, 4}));
  s.SetLine(3, "ab", PerCharacter({0, 0}));
  // An insert-mode split leaves a uniform string held at length: it stays uniform.
  s.SetLine(4, "abc", std::string(3, static_cast<char>(107)));
  s.SetLine(5, "abc", Uniform(2));
  s.SetLine(1000, "far", PerCharacter({9, 9, 9}));
  s.Press({"Alt-O"});
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(3));
  EXPECT_EQ(s.ed.ColourLines(2), PerCharacter({3, 4}));
  EXPECT_EQ(s.ed.ColourLines(3), std::string(1, static_cast<char>(100)));
  EXPECT_EQ(s.ed.TextLines(3), "ab");  // colour 0 stays a line after the redraw
  EXPECT_EQ(s.ed.ColourLines(4), std::string(3, static_cast<char>(107)));
  EXPECT_EQ(s.ed.ColourLines(5), Uniform(2));
  EXPECT_EQ(s.ed.ColourLines(1000), Uniform(9));
}

TEST_F(ColourKeys, AltOStopsAtAnEmptyColourString) {
  s.SetLine(1, "ab", PerCharacter({5, 5}));
  s.SetLine(30, "ab", "");
  s.SetLine(40, "ab", PerCharacter({6, 6}));
  s.Press({"Alt-O"});
  EXPECT_EQ(s.Text(22, 1, 18), "Value out of range");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(5));
  EXPECT_EQ(s.ed.ColourLines(40), PerCharacter({6, 6}));
}

}  // namespace
