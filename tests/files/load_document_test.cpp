#include <gtest/gtest.h>

#include "support/editor_test.h"

namespace {

void Load(Session& s, const std::string& name) {
  s.Queue({"F6", "y"});
  s.Type(name + "\r");
}

}  // namespace

using LoadDocument = BootedEditor;

TEST_F(LoadDocument, CutsLongTextLinesButNotTheirColours) {
  s.WriteFile("LONG.TXT", std::string(95, 'w') + "\r\n\x1a");
  s.WriteFile("LONG.AT4", std::string(95, '\x02') + "\r\n\x1a");
  Load(s, "LONG.TXT");
  EXPECT_EQ(s.ed.TextLines(1), std::string(80, 'w'));
  EXPECT_EQ(s.ed.ColourLines(1).size(), 95u);
}

TEST_F(LoadDocument, WithoutAColourFileEveryLineHasTheDefaultColour) {
  s.WriteFile("PLAIN", "one\ntwo\n");  // written by another tool: LF only, no end byte
  Load(s, "PLAIN");
  EXPECT_EQ(s.ed.TextLines(1), "one");
  EXPECT_EQ(s.ed.TextLines(2), "two");
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));
  EXPECT_EQ(s.Text(22, 1, 5), std::string(5, ' '));  // no message
}

// A file longer than the store makes it grow, its reserve of three lines after the last line;
// the load says so, and the information screen counts the larger store.
TEST_F(SmallStore, AFileLongerThanTheStoreMakesItGrow) {
  std::string text, colours;
  for (int i = 1; i <= 200; ++i) {
    text += "line " + std::to_string(i) + "\r\n";
    colours += "\x6c\r\n";
  }
  s.WriteFile("BIG", text + "\x1a");
  s.WriteFile("BIG.AT4", colours + "\x1a");
  Load(s, "BIG");
  EXPECT_EQ(s.ed.Capacity, 203);
  EXPECT_EQ(s.ed.TextLines(200), "line 200");
  EXPECT_EQ(s.ed.ColourLines(200), Uniform(8));
  EXPECT_EQ(s.ed.TextLines(201), std::string(1, static_cast<char>(176)));
  EXPECT_EQ(s.ed.LastLoadLoss.leftOut, 0);
  EXPECT_NE(s.Row(22).find("(its size: CUST.QZ line 9); lines: 203"), std::string::npos) << s.Row(22);
  s.Press({"Shift-F2"});
  EXPECT_NE(s.Row(5).find("Capacity per document 203"), std::string::npos) << s.Row(5);
  s.Press({"+"});
}

TEST_F(LoadDocument, AnsweringNoChangesNothing) {
  s.Type("abc");
  s.Press({"F6", "n"});
  EXPECT_EQ(s.ed.TextLines(1), "abc");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.CursorCol(), 4);
}

TEST_F(LoadDocument, PersonalNamesKeepLoadAndSaveAway) {
  for (const char* name : {"CAL", "HONE"}) {
    s.ed.CurrentName = name;
    s.Press({"F6", "F8"});
    EXPECT_EQ(s.ed.CurrentName, name);
    EXPECT_EQ(s.Text(22, 1, 4), "    ") << name;  // no question asked
  }
  s.ed.CurrentName = "cal";
  s.Press({"F6", "n"});
  EXPECT_EQ(s.Text(22, 1, 4), std::string(4, ' '));
  s.Press({"F6"});
  EXPECT_EQ(s.Text(22, 1, 18), "Load:Confirm Y/N ?");
}

// A load that fails keeps the document's name, so F6 and F8 still work afterwards.
TEST_F(LoadDocument, AFailedLoadKeepsTheNameAndTheKeys) {
  for (const char* name : {"", "CAL", "ON", "../x"}) {
    Load(s, name);
    EXPECT_NE(s.ed.MessageNumber, 0) << name;
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.CurrentName, "AS") << name;
    s.Press({"F6"});
    EXPECT_EQ(s.Text(22, 1, 4), "Load") << name;
    s.Press({"n"});
  }
}

TEST_F(LoadDocument, EscOnTheEmptyNameGivesUpAndChangesNothing) {
  s.SetLine(1, "kept", Uniform(7));
  s.Queue({"F6", "y"});
  s.Type("AB");
  s.Press({"Esc"});  // clears the answer
  s.Press({"Esc"});  // gives up
  EXPECT_EQ(s.ed.TextLines(1), "kept");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.ed.MessageNumber, 0);
  s.Queue({"F8", "y"});
  s.Press({"Esc"});
  EXPECT_FALSE(s.FileExists("AS") && s.ReadFile("AS").find("kept") != std::string::npos);
}

// A file larger than the editor takes loads as much as fits, says what it left out, and F8
// asks once more before it writes the shorter document over the whole file.
TEST_F(LoadDocument, AFileThatDoesNotFitSaysSoAndIsNotSavedOverUnasked) {
  std::string big;
  for (int n = 1; n <= 1300; ++n) big += (n == 2 ? std::string(100, 'w') : "line " + std::to_string(n)) + "\r\n";
  big += "\x1a";
  s.WriteFile("BIG", big);
  Load(s, "BIG");
  EXPECT_EQ(s.ed.Capacity, 1303);  // grown to hold every line
  EXPECT_EQ(s.ed.LastLoadLoss.leftOut, 0);
  EXPECT_EQ(s.ed.LastLoadLoss.cut, 1);
  EXPECT_NE(s.Row(22).find(" 0 / 1"), std::string::npos) << s.Row(22);
  s.Queue({"F8", "y"});
  s.Type("\r");
  EXPECT_NE(s.Row(22).find("Y/N"), std::string::npos) << s.Row(22);
  s.Press({"n"});
  EXPECT_EQ(s.ReadFile("BIG"), big);
  s.Queue({"F8", "y"});
  s.Type("\ry");
  EXPECT_NE(s.ReadFile("BIG"), big);  // asked and answered yes: written
  s.Queue({"F8", "y"});
  s.Type("OTHER\r");  // another name loses nothing: not asked
  EXPECT_TRUE(s.FileExists("OTHER"));
}
