#include "files/customisation.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

#include "frame/error_number.h"
#include "support/editor_test.h"

namespace {

// Settings of every kind, each line different from its neighbours; other lines are remarks.
const std::map<int, std::string> Settings = {
    {8, "500"},    {9, "400"},    {10, "66"},        {11, "2000"}, {12, "10"},
    {13, "3"},     {14, "6"},     {15, "1"},         {16, "2"},    {17, "72"},
    {18, "1"},     {20, "5"},     {23, "    +   +"}, {25, "14"},   {27, "With kind regards,"},
    {29, "spare"}, {31, "spare"}, {33, "A title"},   {34, "3000"}, {35, "spare"}};

class Customisation : public testing::Test {
 protected:
  // Reads a customisation of the settings above with these lines replaced.
  void Read(const std::map<int, std::string>& changes) {
    // The copy keeps Settings whole for the next call. A change may name a line that Settings
    // lacks, such as 7 or 19, and replaces its remark; a number above 40 would be dropped
    // silently.
    std::map<int, std::string> lines = Settings;
    for (const auto& [number, text] : changes) lines[number] = text;
    std::string bytes;
    for (int n = 1; n <= 40; ++n) bytes += (lines.count(n) ? lines[n] : "remark " + std::to_string(n)) + "\r\n";
    s.WriteFile("CUST.QZ", bytes + "\x1a");
    ReadCustomisation(s.ed);
  }
  // Gives the number of the error thrown, or 0 when the read succeeds, so a test can expect
  // either.
  int16_t ErrorOfReading(const std::map<int, std::string>& changes) {
    return ErrorOf([&] { Read(changes); });
  }
  Session s;
};

TEST_F(Customisation, TakesEverySettingFromItsLine) {
  s.WriteFile("as", "kept\r\n\x1a");
  Read({});
  EXPECT_EQ(s.ReadFile("as"), "kept\r\n\x1a");
  EXPECT_EQ(s.ReadFile("AS.AT4"), "\x1a");
  EXPECT_EQ(s.ed.AutoSaveLimit, 500);
  EXPECT_EQ(s.ed.AutoSaveSetting, 500);
  EXPECT_EQ(s.ed.Capacity, 400);
  EXPECT_EQ(s.ed.PageSize, 66);
  EXPECT_EQ(s.ed.FlashDelay, 2000);
  EXPECT_EQ(s.ed.PageStep, 10);
  EXPECT_EQ(s.ed.ScreenColour, 3);
  EXPECT_EQ(s.ed.DefaultColour, 6);
  // The code for one colour over a whole line is 100 plus the colour, so 6 gives 106.
  EXPECT_EQ(s.ed.DefaultColourCode, 106);
  EXPECT_EQ(s.ed.ReformatRightMargin, 72);
  EXPECT_EQ(s.ed.ReformatJustify, 1);
  EXPECT_EQ(s.ed.MaintLevel, 5);
  EXPECT_EQ(s.ed.TabRuler, "    +   +");
  EXPECT_EQ(s.ed.MarkColour, 14);
  EXPECT_EQ(s.ed.LineStore.text, "With kind regards,");
  EXPECT_EQ(s.ed.LineStore.colours, Uniform(6));
  EXPECT_EQ(s.ed.PrintTitle, "A title");
  EXPECT_EQ(s.ed.DemoPause, 3000);
}

TEST_F(Customisation, NumbersAreReadLikeBasicAndRoundedToTheNearestWhole) {
  // The number is taken from the start of the line and the rest is ignored: "12 apples" gives 12.
  // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4.
  const std::pair<const char*, int> cases[] = {{"250", 250},       {"  -3.6", -4},
                                               {"1e2", 100},       {"+7", 7},   {"12 apples", 12}, {"2.5", 2},
                                               {"3.5", 4},         {"-0.4", 0}, {"32767", 32767},  {"-32768", -32768},
                                               {"32767.4", 32767}, {".5e1", 5}};
  for (auto [line, value] : cases) {
    Read({{8, line}});
    EXPECT_EQ(s.ed.AutoSaveLimit, value) << '"' << line << '"';
  }
}

// The range counts after rounding: 32767.5 becomes 32768, one more than an int16_t holds, while
// 32767.4 in the test above still passes.
TEST_F(Customisation, ANumberOutsideSixteenBitsIsAnOverflow) {
  for (const char* line : {"40000", "-32769", "32767.5", "1e9", "-1e400"})
    EXPECT_EQ(ErrorOfReading({{8, line}}), Errors::Overflow) << line;
  EXPECT_EQ(ErrorOfReading({{15, "40000"}}), Errors::Overflow);  // a line read but not used
  EXPECT_EQ(ErrorOfReading({{19, "40000"}, {35, "40000"}}), 0);  // lines that are not settings
}

TEST_F(Customisation, LinesOneToSevenAreNeverSettings) {
  Read({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "999"}});
  EXPECT_EQ(s.ed.AutoSaveLimit, 500);
  EXPECT_EQ(s.ed.Capacity, 400);
}

// A line without a number reads 0, and so does a line after the end: a file that ends after
// line 20 starts.
TEST_F(Customisation, MissingOrBlankNumbersReadZero) {
  for (const char* line : {"abc", "", "  ", "-", "&", "none 12"}) {
    Read({{11, line}, {15, line}});
    EXPECT_EQ(s.ed.FlashDelay, 0) << '"' << line << '"';
  }
  std::string bytes;
  for (int n = 1; n <= 20; ++n) bytes += (n == 9 ? "300" : n == 13 || n == 14 ? "3" : "5") + std::string("\r\n");
  s.WriteFile("CUST.QZ", bytes);  // and no byte 26
  ReadCustomisation(s.ed);
  EXPECT_EQ(s.ed.Capacity, 300);
  EXPECT_EQ(s.ed.MaintLevel, 5);
  EXPECT_EQ(s.ed.MarkColour, 3);  // line 25 reads 0, black: the colour of new lines instead
  EXPECT_EQ(s.ed.DemoPause, 0);
  EXPECT_EQ(s.ed.TabRuler, "");
}

// Values that leave no usable editor stop start-up, naming the line and why.
TEST_F(Customisation, UnusableValuesStopStartUpNamingTheLine) {
  // Returns the error number and the text saying where, or 0 and an empty text when nothing is
  // thrown. Another type of exception passes through and fails the test.
  const auto failure = [&](auto read) -> std::pair<int, std::string> {
    try {
      read();
    } catch (const ErrorNumber& error) {
      return {error.number, error.where};
    }
    return {0, ""};
  };
  const std::string tooSmall = "CUST.QZ line 9 (at least 24 lines: one page and its reserve)";
  const std::string blackRows = "CUST.QZ line 13 (colour 0 is black on black: the status rows would be invisible)";
  const std::string blackLines = "CUST.QZ line 14 (black on black: new lines would be invisible)";
  const struct {
    int line;
    const char* text;
    std::string where;
  } cases[] = {{9, "23", tooSmall}, {9, "-1", tooSmall}, {9, "", tooSmall},      {13, "0", blackRows},
               {13, "", blackRows}, {14, "0", blackLines}, {14, "16", blackLines}, {14, "x", blackLines}};
  for (const auto& c : cases)
    EXPECT_EQ(failure([&] { Read({{c.line, c.text}}); }), (std::pair<int, std::string>{Errors::IllegalArgument, c.where}))
        << "line " << c.line << " \"" << c.text << '"';
  // A file without a single byte has an error of its own, instead of reading as zeros like the
  // lines missing from a short file.
  s.WriteFile("CUST.QZ", "");
  EXPECT_EQ(failure([&] { ReadCustomisation(s.ed); }),
            (std::pair<int, std::string>{Errors::ReadPastEnd, "CUST.QZ (the file is empty)"}));
  s.WriteFile("CUST.QZ", "\x7f\x45\x4c\x46\x02\x01");  // one line, and no line 9
  EXPECT_EQ(failure([&] { ReadCustomisation(s.ed); }), (std::pair<int, std::string>{Errors::IllegalArgument, tooSmall}));
}

TEST_F(Customisation, ValuesThatWouldBreakTheEditorAreCorrected) {
  const struct {
    int line;
    const char* text;
    int16_t Editor::*setting;
    int value;
  } cases[] = {{9, "400", &Editor::Capacity, 400},    {9, "24", &Editor::Capacity, 24},
               {9, "1250", &Editor::Capacity, 1250},
               {9, "32000", &Editor::Capacity, 32000}, {9, "32767", &Editor::Capacity, 32000}, {13, "15", &Editor::ScreenColour, 15},
               {13, "16", &Editor::ScreenColour, 7},  {13, "-1", &Editor::ScreenColour, 7},
               {13, "8", &Editor::ScreenColour, 8},   {14, "31", &Editor::DefaultColour, 31},
               {14, "-1", &Editor::DefaultColour, 7}, {14, "32", &Editor::DefaultColour, 7},
               {25, "0", &Editor::MarkColour, 6},     {25, "16", &Editor::MarkColour, 6},
               {25, "31", &Editor::MarkColour, 31},
               {25, "32", &Editor::MarkColour, 6},    {25, "-1", &Editor::MarkColour, 6},
               {12, "0", &Editor::PageStep, 21},      {12, "1", &Editor::PageStep, 1},
               {10, "0", &Editor::PageSize, 60},      {10, "-5", &Editor::PageSize, 60},
               {11, "-5", &Editor::FlashDelay, 0},    {34, "-1", &Editor::DemoPause, 0},
               {8, "0", &Editor::AutoSaveLimit, 0},   {8, "-10", &Editor::AutoSaveLimit, -10}};
  for (const auto& c : cases) {
    Read({{c.line, c.text}});
    EXPECT_EQ(s.ed.*c.setting, c.value) << "line " << c.line << " \"" << c.text << '"';
    // The slots are made for the store asked for, no more.
    if (c.line == 9) {
      EXPECT_EQ(s.ed.TextLines.Last(), c.value);
      EXPECT_EQ(s.ed.ColourLines.Last(), c.value);
    }
  }
  Read({{14, "32"}, {25, "99"}});
  EXPECT_EQ(s.ed.DefaultColourCode, 107);
  EXPECT_EQ(s.ed.MarkColour, 7);
  EXPECT_EQ(s.ed.LineStore.colours, Uniform(7));
}

TEST_F(Customisation, TheFileIsFoundInTheWorkingFolderOrTheDataFolder) {
  EXPECT_NO_THROW(ReadCustomisation(s.ed));  // the shipped one
  EXPECT_FALSE(s.FileExists("CUST.QZ"));
  std::string own;
  for (int n = 1; n <= 35; ++n) own += (n == 8 ? "123" : n == 9 ? "300" : "7") + std::string("\r\n");
  // A file in the working folder is taken before the one in the data folder, and its name may be
  // in lower case.
  s.WriteFile("cust.qz", own + "\x1a");
  ReadCustomisation(s.ed);
  EXPECT_EQ(s.ed.AutoSaveLimit, 123);

  Session bare(std::filesystem::path(QUILLBRIGHT_SOURCE_DIR) / "no-such-data-folder");
  EXPECT_EQ(ErrorOf([&] { ReadCustomisation(bare.ed); }), Errors::FileNotFound);
}

}  // namespace

TEST(CustomisationExtras, NameValueLinesAfterTheSettingsAreKeptByUpperCaseName) {
  Session s;
  std::string bytes;
  for (int n = 1; n <= 35; ++n) bytes += (n == 9 ? "200" : "7") + std::string("\r\n");
  // The name is put in upper case and the blanks after the value are cut. A name with blanks
  // inside it, or no name before the equals sign, makes the line a remark.
  bytes += "lpt1=|lp -o raw  \r\nA remark = not a setting\r\n=nothing\r\nPALETTE=PC\r\n\x1a";
  s.WriteFile("CUST.QZ", bytes);
  ReadCustomisation(s.ed);
  const std::map<std::string, std::string> expected{{"LPT1", "|lp -o raw"}, {"PALETTE", "PC"}};
  EXPECT_EQ(s.ed.ExtraSettings, expected);
}

// The file is read as far as the shipped store reaches, whatever store it asks for.
TEST(CustomisationExtras, ASettingFarDownIsReadForTheSmallestStoreToo) {
  for (const char* capacity : {"24", "32000"}) {
    Session s;
    std::string bytes;
    for (int n = 1; n <= 35; ++n) bytes += (n == 9 ? capacity : "7") + std::string("\r\n");
    for (int n = 36; n < 1249; ++n) bytes += "remark\r\n";
    s.WriteFile("CUST.QZ", bytes + "SPELL=de_DE\r\nPALETTE=PC\r\n\x1a");
    ReadCustomisation(s.ed);
    EXPECT_EQ(s.ed.ExtraSettings, (std::map<std::string, std::string>{{"SPELL", "de_DE"}})) << capacity;
    EXPECT_EQ(s.ed.TextLines.Last(), std::stoi(capacity));
  }
}

// Lines past the end mark (byte 26) are never read; those that would be settings are named
// once on the message row after the start, with the reason and the mend.
TEST(CustomisationExtras, SettingsPastTheEndMarkAreNamedAsIgnored) {
  // These words take 48 of the 78 characters, leaving 30 for the names. " LPT1 SPELL MOUSE
  // PALETTE" takes 25 and fits. " LONGNAME1 LONGNAME2 and 2 more" would take 31, so only the first
  // name is given and the other three are counted.
  const std::string notice = "Ignored past CUST.QZ's end mark (move above it):";
  const struct {
    const char* past;
    std::string said;  // after the notice's words; nothing when nothing is said
  } cases[] = {
      {"", ""},
      {"\r\n\x1a", ""},
      {"a remark\r\nx y=1\r\n", ""},
      {"LPT1=|qbprint - - | lp\n", " LPT1"},
      {"lpt1=|lp\r\nspell=de_DE\x1amouse=off\r\nLPT1=|other\r\npalette=pc", " LPT1 SPELL MOUSE PALETTE"},
      {"LONGNAME1=1\nLONGNAME2=2\nLONGNAME3=3\nLONGNAME4=4", " LONGNAME1 and 3 more"},
  };
  for (const auto& c : cases) {
    Session s;
    std::string bytes;
    for (int n = 1; n <= 35; ++n) bytes += (n == 9 ? "200" : "7") + std::string("\r\n");
    // MOUSE=ON stands above the mark and must survive: the mouse=off past it in one case is named
    // in the notice but changes nothing.
    s.WriteFile("CUST.QZ", bytes + "MOUSE=ON\r\n\x1a" + c.past);
    ReadCustomisation(s.ed);
    EXPECT_EQ(s.ed.ExtraSettings, (std::map<std::string, std::string>{{"MOUSE", "ON"}})) << c.past;
    if (c.said.empty()) {
      EXPECT_EQ(s.ed.KeptNotice, "") << c.past;
    } else {
      std::string expected = notice + c.said;
      expected.resize(78, ' ');
      EXPECT_EQ(s.ed.KeptNotice, expected) << c.past;
    }
  }
}

// An older file that ends after line 20 starts an editor whose keys work: the texts of the
// missing lines (tab ruler, line store, print title) are empty and the numbers 0.
TEST(ShortCustomisation, StartsAndItsKeysWork) {
  Session s;
  std::string bytes;
  for (int n = 1; n <= 20; ++n) bytes += (n == 9 ? "300" : n == 13 || n == 14 ? "7" : "5") + std::string("\r\n");
  s.WriteFile("CUST.QZ", bytes + "\x1a");
  s.Boot();
  // All the keys go through one session, so each must leave the editor fit for the next; the c
  // typed after Tab has to reach the stream of printer 1.
  s.Play(R"("ab" Tab "c" Home F1 F2 Shift-F5 Alt-F7 F5 "b" End Alt-F10 "y")");
  EXPECT_TRUE(s.Ended());
  EXPECT_NE(s.printers.Stream(1).find('c'), std::string::npos);
}
