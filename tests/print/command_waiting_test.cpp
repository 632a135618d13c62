// Printing through a command as the user meets it: the document's name for the command, the
// notice while it works and A to abandon it, keys that do not take the report away, reports
// that say why and where the job went, and the one notice for jobs a refusal keeps back.
#include "print/command_waiting.h"

#include "print/print_session.h"

namespace {

using std::chrono::milliseconds;

const std::string Waiting = "waiting for the printer command; A abandons";

TEST(CommandWaiting, SaysSoAfterAFewSecondsTakesTheKeysAndAAbandons) {
  PrintDesk desk;
  Session& s = desk.s;
  const std::string before = s.Row(22);
  CommandWaiting waiting(s.ed);
  bool goesOn = false;
  s.Call([&] { goesOn = waiting.KeepWaiting(milliseconds(2900)); }, {"x", "Enter"});
  EXPECT_TRUE(goesOn);
  EXPECT_EQ(s.Row(22), before);
  s.Call([&] { goesOn = waiting.KeepWaiting(milliseconds(3000)); }, {"y"});
  EXPECT_TRUE(goesOn);
  EXPECT_EQ(s.Text(22, 1, static_cast<int>(Waiting.size())), Waiting);
  s.Call([&] { goesOn = waiting.KeepWaiting(milliseconds(3100)); }, {"b", "A"});
  EXPECT_FALSE(goesOn);
  s.Call([&] { waiting.Ended(); });
  EXPECT_EQ(s.Row(22), before);
  for (const char* abandon : {"a", "A"}) {
    CommandWaiting again(s.ed);
    s.Call([&] { goesOn = again.KeepWaiting(milliseconds(0)); }, {abandon});
    EXPECT_FALSE(goesOn) << abandon;
  }
}

// The report of a command that failed, with the file that kept the job and the command's own
// words below it; keys pressed while the command worked are gone by then.
TEST(CommandWaiting, AFailedCommandsReportSaysWhyAndWhereTheJobWent) {
  const struct {
    milliseconds takes;
    std::optional<ErrorNumber> failure;
    std::initializer_list<std::string_view> keys;
    std::string report, below;
  } cases[] = {
      {milliseconds(0), ErrorNumber{25, {}, "LPT1.PRN", "lp: No default destination"}, {"F5", "B"},
       "Printer fault.", "Job kept in LPT1.PRN. lp: No default destination"},
      {milliseconds(5000), ErrorNumber{24, {}, "LPT1.PRN", "sh: 1: lp: not found"}, {"F5", "B", "x", "Enter", "y"},
       "Printer does not answer.", "Job kept in LPT1.PRN. sh: 1: lp: not found"},
      {milliseconds(60000), std::nullopt, {"F5", "B", "x", "a"}, "Printer does not answer.", "Job kept in LPT1.PRN. abandoned"},
  };
  for (const auto& c : cases) {
    PrintDesk desk;
    Session& s = desk.s;
    desk.Document({{"a"}});
    s.ed.CurrentName = "LETTER";
    s.printers.commandTakes = c.takes;
    s.printers.commandFailure = c.failure;
    s.Press(c.keys);
    EXPECT_EQ(s.Text(22, 1, static_cast<int>(c.report.size())), c.report) << c.below;
    EXPECT_EQ(s.Text(23, 1, static_cast<int>(c.below.size())), c.below);
    EXPECT_EQ(s.printers.document, "LETTER");
    EXPECT_EQ(s.ed.TextLines(1), "a");  // nothing pressed meanwhile was typed
    s.Press({"Esc"});
    EXPECT_EQ(s.Text(22, 1, static_cast<int>(c.report.size())), std::string(c.report.size(), ' '));
  }
}

// A refused command's jobs go to the printer's file: said once, after the job.
TEST(CommandWaiting, ARefusalSaysOnceWhereTheJobsGo) {
  const std::string notice = "Printer command not allowed: until it is, the jobs go to LPT1.PRN";
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"a"}});
  s.printers.commandToAllow = "lp";
  s.Press({"F5", "B", "n"});
  EXPECT_EQ(s.Text(22, 1, static_cast<int>(notice.size())), notice);
  s.Press({"F5", "B"});
  EXPECT_EQ(s.Text(22, 1, static_cast<int>(notice.size())), std::string(notice.size(), ' '));
  EXPECT_EQ(desk.Stream(), "a\r\na\r\n");

  PrintDesk formFeed;  // Alt-F5 redraws nothing: the notice is shown at once
  formFeed.s.printers.commandToAllow = "lp";
  formFeed.s.Press({"Alt-F5", "Esc"});
  EXPECT_EQ(formFeed.s.Text(22, 1, static_cast<int>(notice.size())), notice);
}

}  // namespace
