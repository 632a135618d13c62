// The command line: what the arguments ask for, and the document NAME opened after the
// start-up screen as F6 opens it, with F6's reports when it cannot be.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/edit_loop.h"
#include "app/startup.h"
#include "commands/end_program.h"
#include "files/save_document.h"
#include "frame/message_file.h"
#include "support/session.h"
#include "support/temporary_folder.h"

namespace {

using Action = CommandLine::Action;

// The first argument that asks for help or the version, or is a mistake, settles the action:
// --version before --bogus gives Version, --bogus before --help gives Mistake. A path already read
// stays, as LETTER does before -h and ONE when TWO is refused.
TEST(CommandLine, TellsWhatTheArgumentsAskFor) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    std::optional<std::string> path;
    std::string mistake;
    int startLine = 1;
    bool readOnly = false;
  };
  const Case cases[] = {
      {{}, Action::Edit, std::nullopt, ""},
      {{"LETTER.TXT"}, Action::Edit, "LETTER.TXT", ""},
      {{"~/letters/LETTER.TXT"}, Action::Edit, "~/letters/LETTER.TXT", ""},
      {{"--", "-ODD"}, Action::Edit, "-ODD", ""},
      {{"-"}, Action::Edit, "-", ""},
      {{"+12", "NOTE"}, Action::Edit, "NOTE", "", 12},
      {{"NOTE", "-R", "+3"}, Action::Edit, "NOTE", "", 3, true},
      {{"--read-only"}, Action::Edit, std::nullopt, "", 1, true},
      {{"--", "+2"}, Action::Edit, "+2", ""},
      {{"+0", "NOTE"}, Action::Mistake, std::nullopt, "+N needs a line number from 1: +0"},
      {{"+"}, Action::Mistake, std::nullopt, "+N needs a line number from 1: +"},
      {{"+4x"}, Action::Mistake, std::nullopt, "+N needs a line number from 1: +4x"},
      {{"--help"}, Action::Help, std::nullopt, ""},
      {{"LETTER", "-h"}, Action::Help, "LETTER", ""},
      {{"--version", "--bogus"}, Action::Version, std::nullopt, ""},
      {{"-V"}, Action::Version, std::nullopt, ""},
      {{"--bogus", "--help"}, Action::Mistake, std::nullopt, "unknown option --bogus"},
      {{"-x"}, Action::Mistake, std::nullopt, "unknown option -x"},
      {{"ONE", "TWO"}, Action::Mistake, "ONE", "one document at a time: ONE and TWO"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
    EXPECT_EQ(line.path, c.path) << testing::PrintToString(c.args);
    EXPECT_EQ(line.mistake, c.mistake) << testing::PrintToString(c.args);
    EXPECT_EQ(line.startLine, c.startLine) << testing::PrintToString(c.args);
    EXPECT_EQ(line.readOnly, c.readOnly) << testing::PrintToString(c.args);
  }
}

// With "/." and 2500 times this makes 5000 bytes, past the limit of 4096, while the path still
// leads to the same folder.
std::string Repeated(const std::string& part, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += part;
  return whole;
}

// A refused path gives an empty folder, and a path that is itself a folder gives that folder
// without a name, so the two cases that lack a name are told apart by the folder.
TEST(PlaceOfDocument, TheFolderOfThePathAndTheShortNameInIt) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "letters");
  const std::string letters = (folder / "letters").string();
  struct Case {
    std::string path;
    std::string folder;  // empty when refused
    std::optional<std::string> name;
    std::string refusalStart;
  };
  const Case cases[] = {
      {"LETTER.TXT", ".", "LETTER.TXT", ""},
      {letters + "/letter.txt", letters, "letter.txt", ""},
      {letters + "/NEW", letters, "NEW", ""},  // need not exist
      {letters, letters, std::nullopt, ""},    // a folder: a new document there
      {letters + "/", letters + "/", std::nullopt, ""},
      {letters + "/Letter to Ann.txt", "", std::nullopt, "'Letter to Ann.txt' is not a short name: 1 to 8"},
      {"LONGERNAME.TXT", "", std::nullopt, "'LONGERNAME.TXT' is not a short name"},
      {"C:NOTE", "", std::nullopt, "'C:NOTE' is not a short name"},
      {letters + "/none/NOTE", "", std::nullopt, "there is no folder " + letters + "/none"},
      // Past the system's limit no call may name it: it is reached from inside (cd).
      {letters + Repeated("/.", 2500) + "/NOTE", "", std::nullopt,
       "the path of the folder is longer than the system's limit of 4096 bytes"},
      {letters + Repeated("/.", 2500), "", std::nullopt, "the path of the folder is longer than"},
  };
  for (const Case& c : cases) {
    const DocumentPlace place = PlaceOfDocument(c.path);
    EXPECT_EQ(place.folder.string(), c.folder) << c.path;
    EXPECT_EQ(place.name, c.name) << c.path;
    // Only as much of the refusal is compared as the row gives. With an empty refusalStart that
    // compares nothing, so the next check is the one that catches a refusal where none was
    // expected.
    EXPECT_EQ(place.refusal.substr(0, c.refusalStart.size()), c.refusalStart) << c.path;
    EXPECT_EQ(place.refusal.empty(), c.refusalStart.empty()) << c.path;
  }
}

// Start-up and its first key, then the document `name` as main opens it.
void StartOn(Session& s, const std::string& name, int startLine = 1) {
  // The Enter is for the start-up screen, which must be over before the second call opens the
  // document and enters the edit loop with what OpenNamedDocument returned.
  s.Call([&] { StartUp(s.ed); }, {"Enter"});
  s.Call([&] { RunEditLoop(s.ed, OpenNamedDocument(s.ed, name, startLine)); });
}

TEST(OpenNamedDocument, OpensThePairAfterTheStartUpScreen) {
  Session s;
  s.WriteFile("letter.txt", "Dear Ann,\r\n\x1a");
  // One colour byte for each character of the line: four of 0x0e and five of 0x07 for the nine
  // characters of "Dear Ann,", so column 1 has colour 14 and column 5 has colour 7.
  s.WriteFile("LETTER.AT4", "\x0e\x0e\x0e\x0e\x07\x07\x07\x07\x07\r\n\x1a");
  // Asked for in capitals while the disk has letter.txt beside LETTER.AT4: both halves of the pair
  // are found whatever the case of their names.
  StartOn(s, "LETTER.TXT");
  EXPECT_EQ(s.Text(1, 1, 9), "Dear Ann,");
  EXPECT_EQ(s.Colour(1, 1), 14);
  EXPECT_EQ(s.Colour(1, 5), 7);
  EXPECT_EQ(s.Text(24, 12, 16), "file=letter.txt ");  // the name on the disk
  EXPECT_EQ(s.ed.LoadedName, "letter.txt");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST(OpenNamedDocument, ANameThatCannotBeOpenedIsReportedAndTheEditorStarts) {
  // The first element spells out its type so that the type of the list can be deduced; the other
  // two convert to it.
  for (const auto& [name, error] : {std::pair<std::string, int>{"../../etc/passwd", 64}, {"E:X", 64}, {"NOTE.AT4", 64}}) {
    Session s;
    StartOn(s, name);
    EXPECT_EQ(s.Text(22, 1, 40), ReadMessage(s.ed, error).substr(0, 40)) << name;
    EXPECT_EQ(s.Text(24, 50, 11), "Quillbright") << name;  // the editing screen behind the report
    EXPECT_EQ(s.ed.TextLines(1), " ") << name;
    s.Press({"x"});  // the key that closes the report only restarts
    EXPECT_EQ(s.Text(22, 1, 40), std::string(40, ' ')) << name;
    EXPECT_EQ(s.ed.TextLines(1), " ") << name;
    // Nor is the folder part cut off and the rest made a file in the working folder.
    EXPECT_FALSE(s.FileExists("passwd")) << name;
  }
}

TEST(OpenNamedDocument, ANameWithoutAFileStartsANewDocumentThatF8SavesUnderIt) {
  Session s;
  StartOn(s, "NEW.TXT");
  // A blank row 22 means no report: a missing file is not an error here, and opening alone does
  // not create it.
  EXPECT_EQ(s.Text(22, 1, 40), std::string(40, ' '));
  EXPECT_EQ(s.Text(24, 12, 13), "file=NEW.TXT ");
  EXPECT_FALSE(s.FileExists("NEW.TXT"));
  s.Type("fresh");
  s.Press({"F8", "Y", "Enter"});
  EXPECT_EQ(s.ReadFile("NEW.TXT").substr(0, 5), "fresh");
}

TEST(OpenNamedDocument, StartsWithLineNAtTheTopOfThePage) {
  Session s;
  std::string text;
  for (int n = 1; n <= 40; ++n) text += "line " + std::to_string(n) + "\r\n";
  s.WriteFile("LONG.TXT", text + "\x1a");
  StartOn(s, "LONG.TXT", 30);
  EXPECT_EQ(s.Text(1, 1, 7), "line 30");
  EXPECT_EQ(s.ed.CurrentLine, 30);
}

TEST(OpenNamedDocument, ALinePastTheEndShowsTheLastLine) {
  Session s;
  s.WriteFile("SHORT", "one\r\ntwo\r\nthree\r\n\x1a");
  // 500 is brought down to 3, the number of lines; the closing 0x1a does not count as a fourth.
  StartOn(s, "SHORT", 500);
  EXPECT_EQ(s.Text(1, 1, 5), "three");
  EXPECT_EQ(s.ed.CurrentLine, 3);
}

// -R (as main sets it): typing never leads to an AutoSave, F8 says the document is open
// read-only, row 24 says it; Alt-F10 asks whether to throw the typing away, and writes nothing.
TEST(OpenNamedDocument, ReadOnlyWritesNothing) {
  Session s;
  s.Customise({{8, "3"}});
  s.WriteFile("LETTER.TXT", "Dear Ann,\r\n\x1a");
  // Both flags are set by hand, before the document is opened, since the test does not pass
  // through main.
  s.ed.ReadOnly = true;
  s.ed.AutoSaveAllowed = false;
  // A set, so that the order in which the directory is listed does not matter when two listings
  // are compared.
  const auto folder = [&] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(s.folder)) names.insert(entry.path().filename().string());
    return names;
  };
  const std::set<std::string> before = folder();
  StartOn(s, "LETTER.TXT");
  EXPECT_EQ(s.Text(24, 70, 11), "L read-only");
  s.Type("Hello there");
  EXPECT_FALSE(s.FileExists("AS"));
  s.Press({"F8"});
  EXPECT_EQ(s.Text(22, 1, 40), ReadMessage(s.ed, ReadOnlySaveRecord).substr(0, 40));
  // Closes the report first, so that Alt-F10 is not taken as the key that does so.
  s.Press({"x"});
  s.Press({"Alt-F10"});
  EXPECT_EQ(s.Text(22, 1, 40), ReadMessage(s.ed, ThrowAwayRecord).substr(0, 40));
  s.Press({"n"});  // any key but Y goes back
  EXPECT_EQ(s.Text(1, 1, 5), "Hello");
  s.Press({"Alt-F10", "Y"});
  EXPECT_EQ(s.Text(1, 1, 5), "     ");  // the farewell's cleared screen: the program has ended
  EXPECT_EQ(s.rescuePairs, 0);
  EXPECT_EQ(folder(), before);  // not a file more
  // The set holds names only, so an overwritten document would show here and not in the comparison
  // above.
  EXPECT_EQ(s.ReadFile("LETTER.TXT"), "Dear Ann,\r\n\x1a");
}

}  // namespace
