// A working folder the editor may not write: it starts, says once that AutoSave is off, loads,
// shows and prints; F8 is the write-protected report; at the end the document is kept in the
// first folder that takes it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/rescue_report.h"
#include "app/startup.h"
#include "support/editor_test.h"
#include "support/host_file.h"
#include "support/key_script.h"
#include "support/scripted_editor.h"

namespace {

namespace fs = std::filesystem;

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
  EXPECT_TRUE(s.ed.RescueAtEnd);
}

TEST(ReadOnlyFolder, TheStartUpScreenSaysSo) {
  Session s;
  s.ed.FolderReadOnly = true;
  s.ed.AutoSaveAllowed = false;
  s.Call([&] { StartUp(s.ed); });  // up to the key that ends the notice
  EXPECT_EQ(s.Text(22, 1, 45), "This folder is read-only: AutoSave is off and");
}

// The rescue goes to the first of the working folder, $TMPDIR and the system's temporary
// folder that takes it, and says where.
TEST(ReadOnlyFolder, TheRescuePairGoesToTheFirstFolderThatTakesIt) {
  ScriptedEditor se;
  se.Run(ScriptKeys(R"(Enter "kept words")"));
  const fs::path elsewhere = se.folder.string() + "-tmp";
  fs::create_directory(elsewhere);
  const char* oldTmp = getenv("TMPDIR");
  const std::string savedTmp = oldTmp ? oldTmp : "";
  setenv("TMPDIR", elsewhere.c_str(), 1);
  // A folder that takes nothing: read-only for a user, gone for root (who writes anywhere).
  if (geteuid() == 0)
    fs::remove_all(se.folder);
  else
    fs::permissions(se.folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string report = RescueReport(se.ed(), se.hostDisk);
  EXPECT_EQ(report, "Quillbright: the document in memory was kept as RESCUE01 and RESCUE01.AT4 in " + elsewhere.string() + "\n");
  EXPECT_EQ(ReadHostFile(elsewhere / "RESCUE01"), "kept words\r\n\x1a");
  EXPECT_EQ(se.hostDisk.WorkingFolder(), se.folder);
  if (oldTmp) setenv("TMPDIR", savedTmp.c_str(), 1); else unsetenv("TMPDIR");
  if (fs::exists(se.folder)) fs::permissions(se.folder, fs::perms::owner_all);
  fs::remove_all(elsewhere);
}

}  // namespace
