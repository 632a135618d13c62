/*
 * Checks the spelling check that Alt-K starts: which parts of a line count as words, and how a
 * misspelt word is shown, replaced, passed over or added to the personal list. The fixture gives a
 * booted editor a test dictionary and names its language under SPELL, so its tests need no
 * installed dictionary. They write lines, press keys, and then read the lines, the cursor and the
 * message in row 22. The last two tests ask a speller directly, one from the installed
 * dictionaries and one from the test dictionary.
 */
#include "commands/spell_check.h"

#include <gtest/gtest.h>

#include "commands/spelling_words.h"
#include "frame/message_file.h"
#include "platform/spelling/hunspell_dictionaries.h"
#include "support/editor_test.h"
#include "support/test_dictionary.h"

namespace {

std::string Trimmed(std::string text) {
  // For a row of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(SpellingWords, RunsOfLettersWithInnerApostrophesAreWords) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // "NATOS" has five capitals and is therefore checked, unlike "NASA". The literal "stra\xE1" "e"
  // is split because the e would otherwise be read as a third hex digit of the escape.
  const std::vector<Case> cases = {
      {"the cat sat", {"the", "cat", "sat"}},
      {"don't 'quoted' it's'", {"don't", "quoted", "it's"}},
      {"abc123 x9 2nd word", {"word"}},                 // words with figures are not spelling
      {"NASA and USA, but NATOS", {"and", "but", "NATOS"}},  // capitals of up to 4 letters pass
      {"caf\x82 na\xA4o stra\xE1" "e", {"caf\x82", "na\xA4o", "stra\xE1" "e"}},  // code page 437 letters
      {"~TITLE= Reprot", {}},                            // a print keyword line
      {"  -- ** ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    // WordsToCheck returns places, not text, so the words are cut out of the line by offset and
    // length. The offsets count from 0.
    for (const WordPlace& word : WordsToCheck(c.line)) found.push_back(c.line.substr(word.at, word.length));
    EXPECT_EQ(found, c.words) << c.line;
  }
}

class SpellCheck : public BootedEditor {
 protected:
  void SetUp() override {
    BootedEditor::SetUp();
    // The editor gets only a pointer; the dictionaries stay in the fixture's own member and must
    // live as long as keys are pressed.
    s.ed.dictionaries = &dictionary.dictionaries;
    s.ed.ExtraSettings["SPELL"] = TestDictionary::Language;
  }
  std::string MessageRow() { return Trimmed(s.Row(22)); }
  std::string Record(int number) { return Trimmed(ReadMessage(s.ed, number)); }
  // Rows and columns count from 1 in the tests, as the cursor does, while the array of shown cells
  // counts from 0.
  int Background(int row, int col) { return s.ed.screen.Shown()[row - 1][col - 1].Background(); }

  TestDictionary dictionary;
};

TEST_F(SpellCheck, ShowsTheMisspeltWordWithSuggestionsAndADigitReplacesIt) {
  s.SetLine(1, "the cta sat", Uniform(4));
  s.Press({"Alt-K"});
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 5);
  EXPECT_EQ(Background(1, 5), 4);  // in reverse: dark on the word's own red
  EXPECT_EQ(Background(1, 1), 0);
  const std::string offer = MessageRow();
  EXPECT_EQ(offer.substr(0, 6), "1 cat ");
  // The number of suggestions may vary, so only the two ends of the row are compared: the first
  // suggestion, and the record of keys that closes the row.
  EXPECT_EQ(offer.substr(offer.size() - Record(SpellingKeysRecord).size()), Record(SpellingKeysRecord));
  s.Press({"1"});
  EXPECT_EQ(s.ed.TextLines(1), "the cat sat");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(4));
  // The first number counts the words checked, the second the misspelt ones met. "the", "cta" and
  // "sat" give 3 / 1.
  EXPECT_EQ(MessageRow(), Record(SpellingCountRecord) + " 3 / 1");
}

TEST_F(SpellCheck, EachReplacementIsUndoneOnItsOwn) {
  s.SetLine(1, "the cta sat on the mta", Uniform(4));
  s.Press({"Alt-K", "1", "1"});
  ASSERT_EQ(s.ed.TextLines(1), "the cat sat on the mat");
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "the cat sat on the mta");
  EXPECT_EQ(s.CursorCol(), 20);  // back on the word it replaced
  s.Press({"Alt-Z"});
  EXPECT_EQ(s.ed.TextLines(1), "the cta sat on the mta");
  s.Press({"Alt-Y", "Alt-Y"});
  EXPECT_EQ(s.ed.TextLines(1), "the cat sat on the mat");
}

TEST_F(SpellCheck, APerCharacterWordTakesTheColourOfItsFirstCharacter) {
  // The five letters of "colur" carry colours 1 to 5. "colour" is one letter longer, so it takes
  // six times colour 1, and the colours after it move one place right with their text.
  s.SetLine(1, "a colur is red", PerCharacter({7, 7, 1, 2, 3, 4, 5, 7, 6, 6, 7, 4, 4, 4}));
  s.Press({"Alt-K"});
  EXPECT_EQ(s.CursorCol(), 3);
  s.Press({"1"});
  EXPECT_EQ(s.ed.TextLines(1), "a colour is red");
  EXPECT_EQ(s.ed.ColourLines(1), PerCharacter({7, 7, 1, 1, 1, 1, 1, 1, 7, 6, 6, 7, 4, 4, 4}));
}

TEST_F(SpellCheck, AReplacementAtTheEndOfAFullLineIsCutAt80WithItsColours) {
  // 74 dashes, a space and "colur" are exactly 80 characters. "colour" would make 81, so its last
  // letter falls off, and the colour string must stay at 80 as well.
  const std::string dashes(74, '-');
  s.SetLine(1, dashes + " colur", std::string(80, '\x02'));
  s.Press({"Alt-K"});
  ASSERT_EQ(MessageRow().substr(0, 9), "1 colour ");
  s.Press({"1"});
  EXPECT_EQ(s.ed.TextLines(1), dashes + " colou");
  EXPECT_EQ(s.ed.ColourLines(1), std::string(80, '\x02'));
}

TEST_F(SpellCheck, SpacePassesOverTheWordForTheRestOfTheCheckAndEscStopsOnAWord) {
  s.SetLine(1, "wurd and wurd", Uniform(7));
  s.SetLine(30, "the mta", Uniform(7));
  s.Press({"Alt-K"});
  EXPECT_EQ(s.CursorCol(), 1);
  s.Press({"Space"});  // the second "wurd" is passed over too
  EXPECT_EQ(s.ed.TopOffset, 29);  // the page moves to the word
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 5);
  s.Press({"Esc"});
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 5);
  EXPECT_EQ(s.ed.TextLines(30), "the mta");
  EXPECT_EQ(Background(1, 5), 0);  // shown in its own colours again
  s.Press({"x"});  // the editor takes keys again, at the word
  EXPECT_EQ(s.ed.TextLines(30), "the xta");
}

TEST_F(SpellCheck, AddedWordsGoToThePersonalListAndAreKnownFromThenOn) {
  s.SetLine(1, "quillbright and the cat", Uniform(7));
  s.Press({"Alt-K", "a"});
  EXPECT_EQ(s.ReadFile(PersonalWordList), "quillbright\n");
  // An added word still counts as misspelt in the check that met it.
  EXPECT_EQ(MessageRow(), Record(SpellingCountRecord) + " 4 / 1");
  s.Press({"Alt-K"});
  EXPECT_EQ(MessageRow(), Record(NoMisspeltWordsRecord));

  // A new start reads the list at its first Alt-K.
  Session again;
  // The carriage return must not become part of the word read from the list, or "quillbright"
  // would still be reported.
  again.WriteFile(PersonalWordList, "quillbright\r\n  and \n");
  again.Boot();
  again.ed.dictionaries = &dictionary.dictionaries;
  again.ed.ExtraSettings["SPELL"] = TestDictionary::Language;
  again.SetLine(1, "quillbright and the cat", Uniform(7));
  again.Press({"Alt-K"});
  EXPECT_EQ(Trimmed(again.Row(22)), Record(NoMisspeltWordsRecord));
}

TEST_F(SpellCheck, ChecksFromTheCursorOrTheWholeBlockAndPassesOverKeywordLines) {
  s.SetLine(1, "bda the cat", Uniform(7));
  s.SetLine(2, "~TITLE= Reprot", Uniform(7));
  s.SetLine(3, "the cat", Uniform(7));
  s.SetLine(4, "tha end", Uniform(7));
  // Column 4 is the space just after "bda", so a check from the cursor starts with "the".
  PutCursor(s, 1, 4);
  s.Press({"Alt-K"});
  EXPECT_EQ(s.CursorRow(), 4);  // "bda" stands before the cursor, the keyword line is passed over
  s.Press({"Esc"});
  MarkBlock(s, 1, 5, 3, 1);
  s.Press({"Alt-K"});
  EXPECT_EQ(s.CursorRow(), 1);  // the whole block, from its first column
  EXPECT_EQ(s.CursorCol(), 1);
  s.Press({"Space"});
  EXPECT_EQ(MessageRow(), Record(SpellingCountRecord) + " 5 / 1");  // line 4 is outside the block
}

TEST_F(SpellCheck, ALanguageWithoutADictionaryIsNamed) {
  s.ed.ExtraSettings["SPELL"] = "xx_XX";
  s.SetLine(1, "cta", Uniform(7));
  s.Press({"Alt-K"});
  EXPECT_EQ(MessageRow(), Record(NoDictionaryRecord) + " xx_XX");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "cta");
  s.ed.ExtraSettings["SPELL"] = "../qb_TEST";  // a language is a name, never a path
  s.Press({"Alt-K"});
  EXPECT_EQ(MessageRow(), Record(NoDictionaryRecord) + " ../qb_TEST");
}

TEST(SpellCheckInstalled, AmericanEnglishKnowsItsWordsAndSuggests) {
  HunspellDictionaries system;
  auto speller = system.Open("en_US");
  if (!speller) GTEST_SKIP() << "the en_US dictionary (hunspell-en-us) is not installed";
  // The British spelling must be unknown, which shows that the American word list is the one in
  // use.
  EXPECT_TRUE(speller->Knows("colour") == false);
  EXPECT_TRUE(speller->Knows("color"));
  EXPECT_TRUE(speller->Knows("don't"));
  const auto suggestions = speller->Suggest("recieve", 5);
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions[0], "receive");
}

TEST(SpellCheckWords, CodePage437WordsMeetTheDictionaryInItsOwnEncoding) {
  TestDictionary dictionary;
  auto speller = dictionary.dictionaries.Open(TestDictionary::Language);
  ASSERT_TRUE(speller);
  EXPECT_TRUE(speller->Knows("caf\x82"));  // café
  const auto suggestions = speller->Suggest("cafe", 5);
  ASSERT_FALSE(suggestions.empty());
  // The suggestion must come back in code page 437, with é as the single byte 0x82, because the
  // editor's lines hold that encoding.
  EXPECT_EQ(suggestions[0], "caf\x82");
  // Learn takes code page 437 too, so a learnt word is found again under the same bytes.
  speller->Learn("na\x8Bve");  // naïve
  EXPECT_TRUE(speller->Knows("na\x8Bve"));
}

}  // namespace
