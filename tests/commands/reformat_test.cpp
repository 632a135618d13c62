/*
 * Checks how Shift-F7 refills the words of a marked block between two margins, and that a refusal,
 * a No or a failing disk leaves the text as it was. Most tests write their lines with Block, which
 * also sets the marks, press Shift-F7 with an answer, and read the outcome with Result. The
 * columns of the two marks serve as the margins. A line "END" straight after the block shows where
 * the result stops, however many lines it has become. A finished reformat clears the marks, so
 * each further run needs Block again.
 */
#include "commands/reformat.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/error_number.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"

namespace {

using Texts = std::vector<std::string>;

class Reformat : public SmallStore {
 protected:
  // The lines from line 1 on, the last line "END" after them; the block is all but "END".
  void Block(const Texts& lines, int left, int right) {
    int n = 0;
    // The block gets colour 4 and "END" colour 2, so that the tests can tell untouched lines from
    // refilled ones, which come out in colour 7.
    for (const std::string& text : lines) s.SetLine(++n, text, Uniform(4));
    s.SetLine(n + 1, "END", Uniform(2));
    s.ed.BlockStart = 1;
    s.ed.BlockEnd = static_cast<int16_t>(n);
    s.ed.BlockStartCol = static_cast<int16_t>(left);
    s.ed.BlockEndCol = static_cast<int16_t>(right);
  }
  // The lines up to "END", which must follow them.
  Texts Result() const {
    Texts texts;
    for (int i = 1; s.ed.TextLines(i) != "END"; ++i) {
      // If "END" was lost, this gives a value that no test expects, so the comparison fails
      // instead of the loop running on through the store.
      if (i > 100) return {"no END"};
      texts.emplace_back(s.ed.TextLines(i));
    }
    return texts;
  }
  bool WorkFilesLeft() const { return !s.HiddenFiles().empty(); }
};

TEST_F(Reformat, WordsAreFilledBetweenTheMarginsWithOrWithoutJustification) {
  const Texts block = {"the quick brown", "fox jumps", "over the dog"};
  Block(block, 1, 12);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{"the quick", "brown fox", "jumps over", "the dog"}));
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(7));
  EXPECT_EQ(s.ed.ColourLines(5), Uniform(2));
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_FALSE(WorkFilesLeft());

  s.ed.ReformatJustify = 1;
  Block(block, 1, 12);
  s.Press({"Shift-F7", "y"});
  // Justified lines are 11 wide, one less than the right margin. "the quick" has 9 characters, so
  // one space goes into its gap and one to its end. The last line of the paragraph is not
  // stretched.
  EXPECT_EQ(Result(), (Texts{"the  quick ", "brown  fox ", "jumps  over", "the dog"}));
}

TEST_F(Reformat, ParagraphsDirectivesAndTheLeftMargin) {
  // In the case with margins 3 and 9, "aa bb" takes columns 3 to 7. Adding "cc" would reach column
  // 10, so it starts the next line.
  const struct {
    const char* what;
    Texts block;
    int left, right;
    Texts result;
  } cases[] = {
      {"two blank lines become one empty line, a blank last line goes",
       {"one two", " ", "  ", "three", " "}, 1, 20, {"one two", "", "three"}},
      {"a directive line is dropped and ends the paragraph", {"one", "~P", "two"}, 1, 20, {"one", "", "two"}},
      {"the left margin indents every line", {"aa bb cc dd"}, 3, 9, {"  aa bb", "  cc dd"}},
      {"a blank first line is skipped", {" ", "aa"}, 1, 20, {"aa"}},
      {"several spaces count as one", {"aa    bb   ", "cc"}, 1, 20, {"aa bb cc"}},
  };
  for (const auto& c : cases) {
    Block(c.block, c.left, c.right);
    s.Press({"Shift-F7", "y"});
    EXPECT_EQ(Result(), c.result) << c.what;
  }
}

TEST_F(Reformat, AWordCutAtTheScreenEdgeIsJoinedAndKeepsItsLastLetter) {
  // 74 letters, a space and "split" fill all 80 columns, so the line ends inside a word and "ting"
  // belongs to it. The second time a blank line follows and there is nothing to join.
  const std::string head = std::string(74, 'a') + " split";
  Block({head, "ting here", head, " "}, 1, 72);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{std::string(74, 'a'), "splitting here", std::string(74, 'a'), "split"}));
}

// The mended long word: alone on its line, and cut at column 80 without losing a letter.
TEST_F(Reformat, AWordLongerThanTheMarginsStandsAloneAndNothingIsLost) {
  const std::string word = std::string(79, 'w') + "x";  // 80 characters, ends inside a word
  // "longword" has 8 letters and does not fit between columns 3 and 8. The indent of 2 leaves 78
  // columns for the long word, so "wx" remains. As that word reached column 80, "yz" from the next
  // line is joined to it, giving "wxyz".
  Block({"ab longword cd", word, "yz tail"}, 3, 8);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{"  ab", "  longword", "  cd", "  " + word.substr(0, 78), "  wxyz", "  tail"}));
}

TEST_F(Reformat, NoOrAMarginNotLeftOfTheOtherChangesNothing) {
  Block({"aa bb", "cc"}, 1, 12);
  s.Press({"Shift-F7", "n"});
  EXPECT_EQ(Result(), (Texts{"aa bb", "cc"}));
  Block({"aa bb", "cc"}, 12, 12);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{"aa bb", "cc"}));
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(4));
  // F2 at column 1: the margin of the customisation file (72).
  Block({std::string(40, 'a'), std::string(40, 'b')}, 1, 1);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{std::string(40, 'a'), std::string(40, 'b')}));
  // Two words of 30 and a space make 61 characters and fit within 72. The pair of 40 above would
  // need 81 and stays on two lines.
  Block({std::string(30, 'a'), std::string(30, 'b')}, 1, 1);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(Result(), (Texts{std::string(30, 'a') + " " + std::string(30, 'b')}));
}

// 190 slots, lines 1 to 185 in use: two vacant slots before the reserve, too few for three more lines.
TEST_F(Reformat, AResultThatDoesNotFitIsRefusedBeforeAnythingChanges) {
  Block({"aa bb cc dd ee"}, 1, 4);
  for (int n = 3; n <= 185; ++n) s.SetLine(n, "filler", Uniform(5));
  const auto files = FolderFiles(s);
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(s.ed.MessageNumber, Errors::LinesDoNotFit);
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "aa bb cc dd ee");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(4));
  EXPECT_EQ(s.ed.TextLines(185), "filler");
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(FolderFiles(s), files);
  // One line less to add, and it fits.
  s.ed.BlockEndCol = 7;
  s.Press({"Shift-F7", "y"});
  EXPECT_EQ(s.ed.TextLines(3), "ee");
  EXPECT_EQ(s.ed.TextLines(4), "END");
  EXPECT_EQ(s.ed.TextLines(187), "filler");
}

TEST_F(Reformat, AShorterResultCloseUpAndAFailingDiskChangesNothing) {
  Block({"aa", "bb", "cc", "dd"}, 1, 20);
  s.SetLine(6, "after", Uniform(3));
  // The lower bound on the sweep's result keeps the test from passing when the reformat hardly
  // touches the disk.
  EXPECT_GT(SweepDiskFaults(s, [&] { s.Press({"Shift-F7", "y"}); }), 10);
  EXPECT_EQ(Result(), (Texts{"aa bb cc dd"}));
  EXPECT_EQ(s.ed.TextLines(3), "after");
  EXPECT_FALSE(WorkFilesLeft());
}

}  // namespace
