#include "commands/find_replace.h"

#include <gtest/gtest.h>

#include "frame/message_file.h"
#include "support/editor_test.h"

namespace {

const std::string FindAnother = "find}  Find another?  [Y N]";

class FindReplace : public BootedEditor {
 protected:
  void SetUp() override {
    BootedEditor::SetUp();
    s.ed.BlockStart = 2;
    s.ed.BlockEnd = 3;
  }
  // F7, confirmed, with the text to find.
  void Find(const std::string& target) {
    s.Press({"F7", "Y"});
    s.Type(target);
    s.Press({"Enter"});
  }
  void FindOnly(const std::string& target) {
    Find(target);
    s.Press({"f"});
  }
  void Replace(const std::string& target, const std::string& replacement) {
    Find(target);
    s.Press({"r"});
    s.Type(replacement);
    s.Press({"Enter"});
  }
  // Compares the whole message row with the record, so this is true only while the question about
  // a hit is on the screen.
  bool AskedAboutAHit() { return s.Text(22, 1, MessageLength) == ReadMessage(s.ed, ReplaceHitRecord); }
  // SetUp made the block marks 2 and 3, so zeros here show that the command cleared them.
  void ExpectEndedHome() {
    EXPECT_EQ(s.CursorRow(), 1);
    EXPECT_EQ(s.CursorCol(), 1);
    EXPECT_EQ(s.ed.BlockStart, 0);
    EXPECT_EQ(s.ed.BlockEnd, 0);
  }
};

TEST_F(FindReplace, FindOnlyShowsEachLineThatHoldsTheTextOnTheTopRow) {
  s.SetLine(2, "Cat and cat", Uniform(7));  // only the small one is the text looked for
  s.SetLine(5, "a cat, a cat", Uniform(7));
  s.SetLine(30, "the cat", Uniform(7));
  s.SetLine(31, "no Cat here", Uniform(7));
  FindOnly("cat");
  EXPECT_EQ(s.ed.TopOffset, 1);
  EXPECT_EQ(s.Text(1, 1, 11), "Cat and cat");
  EXPECT_EQ(s.Text(22, 1, 27), FindAnother);
  s.Press({"y"});  // the second hit in line 5 is passed over
  EXPECT_EQ(s.ed.TopOffset, 4);
  s.Press({"Y"});
  EXPECT_EQ(s.ed.TopOffset, 29);
  s.Press({"Y"});  // nothing more: the page stays on the last hit
  EXPECT_EQ(s.ed.TopOffset, 29);
  EXPECT_EQ(s.Text(1, 1, 7), "the cat");
  ExpectEndedHome();
}

TEST_F(FindReplace, NothingFoundRedrawsThePageAndGoesHome) {
  s.SetLine(3, "Cat", Uniform(7));
  FindOnly("cat");
  EXPECT_EQ(s.ed.TopOffset, 0);
  EXPECT_EQ(s.Text(22, 1, 10), std::string(10, ' '));  // no message
  ExpectEndedHome();
}

TEST_F(FindReplace, TheSearchBeginsAtTheFirstLineOfThePage) {
  s.SetLine(10, "word", Uniform(7));
  s.SetLine(45, "word", Uniform(7));
  s.ed.TopOffset = 39;
  s.Press({"Alt-F2"});
  FindOnly("word");
  EXPECT_EQ(s.ed.TopOffset, 44);
  s.Press({"Y"});
  EXPECT_EQ(s.ed.TopOffset, 44);  // line 10 above the page is never searched
}

TEST_F(FindReplace, AnyOtherKeyStopsFindOnly) {
  s.SetLine(4, "cat", Uniform(7));
  s.SetLine(9, "cat", Uniform(7));
  FindOnly("cat");
  s.Press({"Esc"});
  EXPECT_EQ(s.ed.TopOffset, 3);
  ExpectEndedHome();
}

TEST_F(FindReplace, ReplacingGoesOnInTheSameLineOneColumnAfterTheReplacement) {
  s.SetLine(1, "abab", Uniform(7));
  Replace("ab", "x");
  EXPECT_TRUE(AskedAboutAHit());
  // The index from find counts from 0 and screen columns from 1, so adding 2 gives the column
  // after the one where the marker starts.
  EXPECT_EQ(s.CursorCol(), ReadMessage(s.ed, ReplaceHitRecord).find(PromptMarker) + 2);
  // The hit at column 1 turns abab into xab, and the search goes on from column 2, where the
  // second ab now stands.
  s.Press({"Enter"});  // any key but N and Esc replaces
  EXPECT_EQ(s.ed.TextLines(1), "xab");
  EXPECT_TRUE(AskedAboutAHit());
  s.Press({"Space"});
  EXPECT_EQ(s.ed.TextLines(1), "xx");
  EXPECT_EQ(s.Text(1, 1, 4), "xx  ");
  ExpectEndedHome();
}

TEST_F(FindReplace, AReplacementThatHoldsTheTextFromItsSecondCharacterIsOfferedAgain) {
  s.SetLine(1, "a", Uniform(7));
  Replace("a", "ba");
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(1), "ba");
  EXPECT_TRUE(AskedAboutAHit());
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(1), "bba");
  // The search resumes one column after the start of each hit, and every ba brings a new a there,
  // so only a refusal ends this.
  s.Press({"n"});
  EXPECT_EQ(s.ed.TextLines(1), "bba");
  ExpectEndedHome();
}

TEST_F(FindReplace, NPassesOverTheRestOfTheLineAndEscStopsTheSearch) {
  s.SetLine(3, "ab ab", Uniform(7));
  s.SetLine(40, "ab", Uniform(7));
  s.SetLine(50, "ab", Uniform(7));
  Replace("ab", "xyz");
  s.Press({"N"});
  EXPECT_EQ(s.ed.TopOffset, 39);  // the second ab of line 3 is not offered
  s.Press({"Esc"});
  EXPECT_EQ(s.ed.TextLines(3), "ab ab");
  EXPECT_EQ(s.ed.TextLines(40), "ab");
  EXPECT_EQ(s.ed.TextLines(50), "ab");
  EXPECT_EQ(s.ed.TopOffset, 39);
  EXPECT_EQ(s.Text(1, 1, 2), "ab");
  ExpectEndedHome();
}

TEST_F(FindReplace, ReplaceAllAcrossPages) {
  const int lines[] = {2, 25, 26, 80, 150};
  for (int n : lines) s.SetLine(n, "one red, two red", Uniform(3));
  Replace("red", "blue");
  // Five lines with two hits each take ten answers.
  for (int i = 0; i < 10; ++i) s.Press({"y"});
  for (int n : lines) EXPECT_EQ(s.ed.TextLines(n), "one blue, two blue") << n;
  EXPECT_EQ(s.ed.ColourLines(150), Uniform(3));  // a uniform line keeps its colour
  EXPECT_EQ(s.ed.TopOffset, 149);
  EXPECT_EQ(s.Text(1, 1, 18), "one blue, two blue");
  ExpectEndedHome();
}

TEST_F(FindReplace, TheReplacementTakesTheColourOfTheFirstCharacterItReplaces) {
  s.SetLine(1, "a cat b", PerCharacter({1, 2, 3, 4, 5, 6, 9}));
  Replace("cat", "mouse");
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(1), "a mouse b");
  // The c has colour 3, so all five letters of mouse get 3. Colours 4 and 5 go with the a and t
  // they belonged to, and the last two characters keep 6 and 9.
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({1, 2, 3, 3, 3, 3, 3, 6, 9}));
  EXPECT_EQ(s.Colour(1, 7), 3);
  EXPECT_EQ(s.Colour(1, 9), 9);
}

TEST_F(FindReplace, ALineThatGrowsPastEightyIsCutThereWithItsColours) {
  // The line has 10 + 1 + 67 = 78 characters. XYZ makes it exactly 80, so nothing is lost; 12345
  // would make it 82, so the last two dashes are cut and 65 remain.
  std::string colours(78, '\x02');
  colours[10] = 5;
  s.SetLine(1, std::string(10, '-') + "x" + std::string(67, '-'), colours);
  Replace("x", "XYZ");
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(1), std::string(10, '-') + "XYZ" + std::string(67, '-'));
  s.SetLine(2, std::string(10, '-') + "x" + std::string(67, '-'), colours);
  s.Press({"Home"});
  Replace("x", "12345");
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(2), std::string(10, '-') + "12345" + std::string(65, '-'));
  EXPECT_EQ(s.ed.ColourLines(2).size(), 80u);
  EXPECT_EQ(s.ed.ColourLines(2).substr(9, 7), PerCharacter({2, 5, 5, 5, 5, 5, 2}));
  EXPECT_EQ(s.Text(1, 76, 5), "-----");  // line 2 on the top row, painted whole, not erased as broken
}

TEST_F(FindReplace, ALineErasedByTheRedrawIsNotReplacedInto) {
  s.SetLine(3, "the cat", PerCharacter({1, 2}));  // colours too short: erased when painted
  s.SetLine(4, "cat", Uniform(7));
  Replace("cat", "dog");
  EXPECT_EQ(s.ed.TextLines(3), "IFC: line erased by Quillbright");
  EXPECT_EQ(s.ed.TopOffset, 3);  // the first hit offered is the one of line 4
  s.Press({"y"});
  EXPECT_EQ(s.ed.TextLines(4), "dog");
}

TEST_F(FindReplace, RefusalsAndEmptyAnswersChangeNothing) {
  s.SetLine(1, "cat", Uniform(7));
  // Down takes the cursor off row 1 first; otherwise a command that wrongly went home could not be
  // told from one that did nothing.
  s.Press({"Down", "F7", "n"});  // not confirmed
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.ed.BlockStart, 2);

  Find("");  // no text to find: said so, home
  EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, NothingToFindRecord));
  EXPECT_EQ(s.CursorRow(), 1);

  Replace("cat", "");  // no replacement: restart
  EXPECT_EQ(s.Text(22, 1, 10), std::string(10, ' '));
  EXPECT_EQ(s.ed.TextLines(1), "cat");
  // The marks set by SetUp have outlived all three attempts.
  EXPECT_EQ(s.ed.BlockStart, 2);
  EXPECT_EQ(s.ed.BlockEnd, 3);
}

}  // namespace
