// The question before the first job through a printer command the user has not allowed yet:
// the command on the message row, Y and N kept, any other key keeps nothing.
#include "print/printer_consent.h"

#include "print/print_session.h"

namespace {

TEST(PrinterConsent, AsksOnceWithTheCommandAndKeepsYesOrNo) {
  struct Case {
    std::string key;
    std::vector<bool> kept;
  };
  for (const Case& c : {Case{"Y", {true}}, Case{"n", {false}}, Case{"Esc", {}}}) {
    PrintDesk desk;
    Session& s = desk.s;
    desk.Document({{"a"}});
    s.printers.commandToAllow = "qbprint - - | lp";
    s.Press({"F5", "B"});
    const std::string question = "Run this folder's printer command (Y/N)? qbprint - - | lp";
    EXPECT_EQ(s.Text(22, 1, static_cast<int>(question.size())), question) << c.key;
    s.Press({c.key});
    EXPECT_EQ(s.printers.answers, c.kept) << c.key;
    EXPECT_EQ(desk.Stream(), "a\r\n") << c.key;  // the job itself goes on either way
  }
}

// A command longer than the row folds over the rows above the message row, whole; one too long
// for them is not run, and the message row says where its jobs went.
TEST(PrinterConsent, ALongCommandIsFoldedOverTheRowsAbove) {
  PrintDesk desk;
  Session& s = desk.s;
  s.printers.commandToAllow = "lp " + std::string(100, 'o');
  s.Press({"Alt-F5"});
  EXPECT_EQ(s.Row(20), "lp " + std::string(77, 'o'));
  EXPECT_EQ(s.Row(21).substr(0, 24), std::string(23, 'o') + " ");
  EXPECT_EQ(s.Text(22, 1, 40), "Run this folder's printer command (Y/N)?");
  s.Press({"y"});
  EXPECT_EQ(s.printers.answers, std::vector<bool>{true});
  EXPECT_EQ(s.Row(20), std::string(80, ' '));
  EXPECT_EQ(desk.Stream(), "\f\r\n");

  PrintDesk tooLong;
  tooLong.s.printers.commandToAllow = "lp" + std::string(800, 'x');
  tooLong.s.Press({"Alt-F5"});
  EXPECT_EQ(tooLong.s.printers.answers, std::vector<bool>{});
  EXPECT_EQ(tooLong.s.Text(22, 1, 70), "The printer command is too long to show whole: the jobs go to LPT1.PRN");
}

// What the question shows is what runs: a command hidden behind a run of blanks, or written
// with control characters, is shown whole, folded over the rows above the message row.
TEST(PrinterConsent, ShowsTheWholeCommandAsItWillRun) {
  PrintDesk desk;
  Session& s = desk.s;
  s.printers.commandToAllow = "true" + std::string(150, ' ') + "; touch /tmp/PWNED\tx\x1b";
  s.Press({"Alt-F5"});
  std::string shown;
  for (int row = 1; row <= 22; ++row) shown += s.Row(row) + "\n";
  EXPECT_NE(shown.find("true<150 blanks>; touch /tmp/PWNED^Ix^["), std::string::npos) << shown;
  s.Press({"n"});
  EXPECT_EQ(s.Row(1), std::string(80, ' '));  // the page is back as it was
}

}  // namespace
