// The command line: what the arguments ask for, and the document NAME opened after the
// start-up screen as F6 opens it, with F6's reports when it cannot be.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/edit_loop.h"
#include "app/startup.h"
#include "frame/message_file.h"
#include "support/session.h"

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, TellsWhatTheArgumentsAskFor) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    std::optional<std::string> name;
    std::string mistake;
  };
  const Case cases[] = {
      {{}, Action::Edit, std::nullopt, ""},
      {{"LETTER.TXT"}, Action::Edit, "LETTER.TXT", ""},
      {{"--", "-ODD"}, Action::Edit, "-ODD", ""},
      {{"-"}, Action::Edit, "-", ""},
      {{"--help"}, Action::Help, std::nullopt, ""},
      {{"LETTER", "-h"}, Action::Help, "LETTER", ""},
      {{"--version", "--bogus"}, Action::Version, std::nullopt, ""},
      {{"--bogus", "--help"}, Action::Mistake, std::nullopt, "unknown option --bogus"},
      {{"-x"}, Action::Mistake, std::nullopt, "unknown option -x"},
      {{"ONE", "TWO"}, Action::Mistake, "ONE", "one document at a time: ONE and TWO"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
    EXPECT_EQ(line.name, c.name) << testing::PrintToString(c.args);
    EXPECT_EQ(line.mistake, c.mistake) << testing::PrintToString(c.args);
  }
}

// Start-up and its first key, then the document `name` as main opens it.
void StartOn(Session& s, const std::string& name) {
  s.Call([&] { StartUp(s.ed); }, {"Enter"});
  s.Call([&] { RunEditLoop(s.ed, OpenNamedDocument(s.ed, name)); });
}

TEST(OpenNamedDocument, OpensThePairAfterTheStartUpScreen) {
  Session s;
  s.WriteFile("letter.txt", "Dear Ann,\r\n\x1a");
  s.WriteFile("LETTER.AT4", "\x0e\x0e\x0e\x0e\x07\x07\x07\x07\x07\r\n\x1a");
  StartOn(s, "LETTER.TXT");
  EXPECT_EQ(s.Text(1, 1, 9), "Dear Ann,");
  EXPECT_EQ(s.Colour(1, 1), 14);
  EXPECT_EQ(s.Colour(1, 5), 7);
  EXPECT_EQ(s.Text(24, 12, 16), "file=LETTER.TXT ");
  EXPECT_EQ(s.ed.LoadedName, "LETTER.TXT");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(OpenNamedDocument, ANameThatCannotBeOpenedIsReportedAndTheEditorStarts) {
  for (const auto& [name, error] : {std::pair<std::string, int>{"MISSING", 53}, {"../../etc/passwd", 64}, {"E:X", 64}}) {
    Session s;
    StartOn(s, name);
    EXPECT_EQ(s.Text(22, 1, 40), ReadMessage(s.ed, error).substr(0, 40)) << name;
    EXPECT_EQ(s.Text(24, 50, 11), "Quillbright") << name;  // the editing screen behind the report
    EXPECT_EQ(s.ed.TextLines(1), " ") << name;
    s.Press({"x"});  // the key that closes the report only restarts
    EXPECT_EQ(s.Text(22, 1, 40), std::string(40, ' ')) << name;
    EXPECT_EQ(s.ed.TextLines(1), " ") << name;
    EXPECT_FALSE(s.FileExists("passwd")) << name;
  }
}

}  // namespace
