// A working folder the editor may not write: it starts, says once that AutoSave is off, loads,
// shows and prints; F8 is the write-protected report; at the end the document is kept in the
// first folder that takes it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/rescue_report.h"
#include "app/startup.h"
#include "support/editor_test.h"
#include "support/host_file.h"
#include "support/key_script.h"
#include "support/scripted_editor.h"

namespace {

namespace fs = std::filesystem;

// An environment variable for one test, put back as it was when the test ends.
class TemporaryFolderVariable {
 public:
  TemporaryFolderVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~TemporaryFolderVariable() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ReadOnlyFolder, TheEditorStartsLoadsShowsAndPrintsButDoesNotSave) {
  Session s;
  s.Customise({{8, "5"}});
  s.WriteFile("LETTER", "Dear all\r\n\x1a");
  s.disk.writeProtected = true;
  s.ed.FolderReadOnly = true;
  s.ed.AutoSaveAllowed = false;
  s.Boot(Key::Character('x'));  // the key that ends the notice and the start-up screen
  ASSERT_FALSE(s.Ended());
  EXPECT_FALSE(s.FileExists("AS"));
  s.Queue({"F6", "y"});
  s.Type("LETTER\r");
  EXPECT_EQ(s.Text(1, 1, 8), "Dear all");
  s.Type("Hello there, ");  // past the AutoSave limit: nothing is tried, nothing reported
  EXPECT_EQ(s.ed.MessageNumber, 0);
  s.Press({"F5", "b"});
  EXPECT_NE(s.printers.Stream(1).find("Hello there, "), std::string::npos);
  s.Queue({"F8", "y"});
  s.Type("\r");
  EXPECT_EQ(s.ed.MessageNumber, 70);
  s.Press({"Enter"});
  EXPECT_EQ(s.ReadFile("LETTER"), "Dear all\r\n\x1a");
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.rescuePairs, 1);
}

TEST(ReadOnlyFolder, TheStartUpScreenSaysSo) {
  Session s;
  s.ed.FolderReadOnly = true;
  s.ed.AutoSaveAllowed = false;
  s.Call([&] { StartUp(s.ed); });  // up to the key that ends the notice
  EXPECT_EQ(s.Text(22, 1, 45), "This folder is read-only: AutoSave is off and");
}

// The rescue goes to the first of the working folder, the user's state folder, $TMPDIR and the
// system's temporary folder that takes it, and says where.
TEST(ReadOnlyFolder, TheRescuePairGoesToTheFirstFolderThatTakesIt) {
  ScriptedEditor se;
  se.Run(ScriptKeys(R"(Enter "kept words")"));
  const fs::path elsewhere = se.folder.string() + "-tmp";
  fs::create_directory(elsewhere);
  const TemporaryFolderVariable tmp("TMPDIR", elsewhere.c_str());
  const TemporaryFolderVariable state("XDG_STATE_HOME", "/dev/null/nowhere");  // a state folder never made
  // A folder that takes nothing: read-only for a user, gone for root (who writes anywhere).
  if (geteuid() == 0)
    fs::remove_all(se.folder);
  else
    fs::permissions(se.folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string report = RescueReport(se.ed(), se.hostDisk);
  EXPECT_EQ(report, "Quillbright: the document in memory was kept as RESCUE01 and RESCUE01.AT4 in " + elsewhere.string() + "\n");
  EXPECT_EQ(ReadHostFile(elsewhere / "RESCUE01"), "kept words\r\n\x1a");
  EXPECT_EQ(se.hostDisk.WorkingFolder(), se.folder);
  if (fs::exists(se.folder)) fs::permissions(se.folder, fs::perms::owner_all);
  fs::remove_all(elsewhere);
}


// A working folder whose rescue names are all another's does not end the search: the text
// goes to the next folder, readable by its owner alone, and the farewell says where.
TEST(ReadOnlyFolder, AFolderWithEveryRescueNameTakenPassesTheRescueOn) {
  ScriptedEditor se;
  se.Run(ScriptKeys(R"(Enter "kept words")"));
  for (int n = 1; n <= 99; ++n) se.WriteFile((n < 10 ? "RESCUE0" : "RESCUE") + std::to_string(n), "theirs\r\n\x1a");
  const fs::path elsewhere = se.folder.string() + "-tmp";
  fs::create_directory(elsewhere);
  const TemporaryFolderVariable tmp("TMPDIR", elsewhere.c_str());
  const TemporaryFolderVariable state("XDG_STATE_HOME", "/dev/null/nowhere");  // a state folder never made
  const std::string report = RescueReport(se.ed(), se.hostDisk);
  EXPECT_EQ(report, "Quillbright: the document in memory was kept as RESCUE01 and RESCUE01.AT4 in " + elsewhere.string() + "\n");
  EXPECT_EQ(ReadHostFile(elsewhere / "RESCUE01"), "kept words\r\n\x1a");
  for (const char* name : {"RESCUE01", "RESCUE01.AT4"})
    EXPECT_EQ(fs::status(elsewhere / name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << name;
  fs::remove_all(elsewhere);
}

// Where the working folder takes nothing, the user's own state folder keeps the pair, made
// for its owner alone when it is missing; $TMPDIR unset and the system's temporary folder
// holding every rescue name of others change nothing. Where nothing takes it, the words say
// what was tried.
TEST(ReadOnlyFolder, TheUsersStateFolderKeepsWhatNoOtherFolderTakes) {
  ScriptedEditor se;
  se.Run(ScriptKeys(R"(Enter "kept words")"));
  const fs::path state = se.folder.string() + "-state", full = se.folder.string() + "-full";
  fs::create_directory(full);
  for (int n = 1; n <= 99; ++n) std::ofstream(full / ((n < 10 ? "RESCUE0" : "RESCUE") + std::to_string(n))) << "theirs";
  const TemporaryFolderVariable tmp("TMPDIR", nullptr);
  const TemporaryFolderVariable home("XDG_STATE_HOME", state.c_str());
  const fs::path unwritable = "/dev/null/missing";
  const RescueOutcome none = KeepRescuePair(se.ed(), se.hostDisk, {unwritable, full});
  EXPECT_FALSE(none.kept);
  EXPECT_EQ(none.words, unwritable.string() + ", " + full.string());

  const std::vector<fs::path> folders = RescueFolders(unwritable);
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders[1], state / "quillbright");
  const RescueOutcome kept = KeepRescuePair(se.ed(), se.hostDisk, {unwritable, full, folders[1]});
  EXPECT_TRUE(kept.kept);
  EXPECT_EQ(kept.words, "the document in memory was kept as RESCUE01 and RESCUE01.AT4 in " + folders[1].string());
  EXPECT_EQ(ReadHostFile(folders[1] / "RESCUE01"), "kept words\r\n\x1a");
  EXPECT_EQ(fs::status(folders[1]).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(folders[1] / "RESCUE01").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove_all(state);
  fs::remove_all(full);
}

}  // namespace
