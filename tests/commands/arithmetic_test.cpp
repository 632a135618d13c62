/*
 * Checks arithmetic on marked figures by driving a booted editor through key presses and reading
 * back the screen, the line store and the block marks. Each test writes its lines first, sets the
 * F1 and F2 marks on them and then presses Alt-A for a column sum, or Alt-X, Alt-S or Alt-Q for
 * two figures. A result appears on row 22 and goes to the line store, and the marks are cleared.
 * Refused or failed commands must leave the store and the marks as they were, so those tests put
 * "kept" in the store beforehand.
 */
#include "commands/arithmetic.h"

#include <gtest/gtest.h>

#include "commands/cursor_at.h"
#include "frame/message_file.h"
#include "support/editor_test.h"

namespace {

class Arithmetic : public BootedEditor {
 protected:
  void Lines(std::initializer_list<std::string> texts) {
    int n = 1;
    for (const std::string& text : texts) s.SetLine(n++, text, Uniform(7));
    s.Press({"Alt-F2"});
  }
  std::string Store() const { return s.ed.LineStore.text; }
};

TEST_F(Arithmetic, AltAAddsUpTheColumnShowsTheTotalAndKeepsItInTheLineStore) {
  // Within columns 8 to 12 the sum is 12.50 + 7 - 3 = 16.5, and "figs" adds nothing.
  Lines({"apples 12.50 kg", "pears      7 kg", "plums     -3 kg", "figs"});
  MarkBlock(s, 1, 8, 4, 12);  // columns 8 to 12; "figs" is shorter than column 12
  CursorAt(s, 6, 3);
  s.Press({"Alt-A"});
  EXPECT_EQ(s.Text(22, 1, 7), " 16.5  ");
  EXPECT_EQ(s.ed.LineStore.text, " 16.5");
  EXPECT_EQ(s.ed.LineStore.colours, Uniform(s.ed.DefaultColour));
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
  EXPECT_EQ(s.CursorRow(), 6);
  EXPECT_EQ(s.CursorCol(), 3);
}

TEST_F(Arithmetic, AltASkipsBlanksInsideFigures) {
  Lines({"1 000", "  250"});
  MarkBlock(s, 1, 1, 2, 5);
  s.Press({"Alt-A"});
  EXPECT_EQ(Store(), " 1250");
}

TEST_F(Arithmetic, AltAWithAStretchWiderThanEightOrBackwardsDoesNothingAndKeepsTheMarks) {
  // Columns 1 to 9 are nine wide, one over the limit; the other two stretches end left of where
  // they start.
  const struct {
    int startCol, endCol;
  } stretches[] = {{1, 9}, {5, 4}, {5, 1}};
  for (const auto& stretch : stretches) {
    Lines({"123456789012", "123456789012"});
    s.ed.LineStore.text = "kept";
    MarkBlock(s, 1, stretch.startCol, 2, stretch.endCol);
    s.Press({"Alt-A"});
    EXPECT_EQ(Store(), "kept") << stretch.startCol << "-" << stretch.endCol;
    EXPECT_EQ(s.ed.BlockStart, 1);
    EXPECT_EQ(s.ed.BlockEnd, 2);
  }
}

TEST_F(Arithmetic, AltAWithoutAValidBlockAsksForOne) {
  s.Press({"Alt-A"});
  EXPECT_EQ(s.Text(22, 1, 42), "Mark a block (F1 & F2) & retry.  Hit + now");
}

TEST_F(Arithmetic, TwoMarkedFiguresAreMultipliedDividedOrSubtracted) {
  // A result that is not negative keeps a blank in the sign's place, so 30 is stored as " 30" but
  // -20 as "-20". Reading stops at the first character that cannot belong to the figure: "-4
  // apples" gives -4, and "&H10" is hexadecimal 16.
  const struct {
    const char* key;
    std::string first, second;
    std::string shown, stored;
  } cases[] = {
      {"Alt-X", "12", "2.5", " 12  *  2.5  =  30 ", " 30"},
      {"Alt-S", "12", "2.5", " 12  -  2.5  =  9.5 ", " 9.5"},
      {"Alt-Q", "1", "3", " 1  /  3  =  .3333333333333333 ", " .3333333333333333"},
      {"Alt-X", "1D10", "1D10", " 10000000000  *  10000000000  =  1D+20 ", " 1D+20"},
      {"Alt-X", "total", "5", " 0  *  5  =  0 ", " 0"},  // a letter at the mark reads as 0
      {"Alt-S", "-4 apples", "&H10", "-4  -  16  = -20 ", "-20"},
  };
  for (const auto& c : cases) {
    // Both prefixes are five characters long, which puts each figure at column 6, where the marks
    // go.
    Lines({"sum: " + c.first, "and: " + c.second});
    MarkBlock(s, 1, 6, 2, 6);
    s.Press({c.key});
    EXPECT_EQ(s.Text(22, 1, static_cast<int>(c.shown.size())), c.shown) << c.key << " " << c.first;
    EXPECT_EQ(Store(), c.stored);
    EXPECT_EQ(s.ed.BlockStart, 0);
  }
}

TEST_F(Arithmetic, TheMarksCountInEitherOrderAndOnOneLine) {
  Lines({"10 x 4"});
  MarkBlock(s, 1, 6, 1, 1);  // F1 on the 4, F2 on the 10 of the same line
  s.Press({"Alt-S"});
  EXPECT_EQ(Store(), "-6");
  Lines({"3", "10"});
  MarkBlock(s, 2, 1, 1, 1);  // F2 above F1: still the F1 figure minus the F2 figure
  s.Press({"Alt-S"});
  EXPECT_EQ(Store(), " 7");
}

TEST_F(Arithmetic, MissingOrUnreachableMarksAreIgnoredSilently) {
  Lines({"12", "3"});
  s.ed.LineStore.text = "kept";
  CursorAt(s, 1, 1);
  s.Press({"F1", "Alt-X"});  // no F2 mark
  EXPECT_EQ(Store(), "kept");
  CursorAt(s, 2, 5);
  s.Press({"F2", "Alt-X"});  // the F2 mark stands past the end of its line
  EXPECT_EQ(Store(), "kept");
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.Text(22, 1, 10), std::string(10, ' '));
}

// The products and differences here leave the range of a double (1D300 * 1D300 would be 1D600),
// while 1D999 is already too large as a figure. Zero divided by zero counts as division by zero as
// well.
TEST_F(Arithmetic, DivisionByZeroAndOverflowAreReportedAndChangeNothing) {
  const struct {
    const char* key;
    std::string first, second;
    int error;
  } cases[] = {
      {"Alt-Q", "5", "0", 11}, {"Alt-Q", "0", " 0", 11}, {"Alt-X", "1D300", "1D300", 6},
      {"Alt-S", "-1.7D308", "1.7D308", 6}, {"Alt-X", "2", "1D999", 6},
  };
  for (const auto& c : cases) {
    Lines({c.first, c.second});
    s.ed.LineStore.text = "kept";
    MarkBlock(s, 1, 1, 2, 1);
    s.Press({c.key});
    EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, c.error)) << c.first << c.key << c.second;
    EXPECT_EQ(Store(), "kept");
    EXPECT_EQ(s.ed.BlockStart, 1);
    EXPECT_EQ(s.ed.BlockEnd, 2);
    s.Press({"Enter"});
    EXPECT_EQ(s.CursorRow(), 1);  // restarted
  }
  Lines({"1.7D308", "1.7D308"});
  // Seven columns hold the whole of "1.7D308" and stay within the limit of eight, so the sum,
  // 3.4D308, is what fails.
  MarkBlock(s, 1, 1, 2, 7);
  s.Press({"Alt-A"});  // the sum of a column overflows alike
  EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, 6));
}

}  // namespace
