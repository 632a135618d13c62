// Two editors in one working folder: the first holds the folder's lock; a second one says so
// and goes on without AutoSave only when told to, and then never writes AS.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "support/editor_test.h"
#include "support/host_file.h"
#include "support/pty_session.h"
#include "support/scripted_editor.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string TheirAs = "their text\r\n\x1a", TheirColours = "k\r\n\x1a";

// An editor started where another (process 4321) holds the folder, its AS already there.
class SecondEditor : public testing::Test {
 protected:
  void Start(char answer) {
    s.Customise({{8, "5"}});  // an AutoSave every few characters
    s.WriteFile("AS", TheirAs);
    s.WriteFile("AS.AT4", TheirColours);
    s.ed.OtherEditor = 4321;
    s.ed.AutoSaveAllowed = false;
    s.Boot(Key::Character(static_cast<uint8_t>(answer)));
  }
  void ExpectTheirAsWhole() {
    EXPECT_EQ(s.ReadFile("AS"), TheirAs);
    EXPECT_EQ(s.ReadFile("AS.AT4"), TheirColours);
  }
  Session s;
};

TEST_F(SecondEditor, AnyKeyButYesEndsItBeforeAnythingIsWritten) {
  Start('n');
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ed.FarewellNote, "ended at the start: another Quillbright (process 4321) works in this folder");
  ExpectTheirAsWhole();
}

TEST_F(SecondEditor, WithoutAutoSaveNothingWritesAs) {
  Start('y');
  ASSERT_FALSE(s.Ended());
  s.Type("typed far past the AutoSave limit");
  EXPECT_EQ(s.ed.TextLines(1), "typed far past the AutoSave limit");
  ExpectTheirAsWhole();
  // A personal file would park the document in AS: refused, and said why.
  s.Press({"Ctrl-F1", "y"});
  EXPECT_EQ(s.Text(22, 1, 36), "AutoSave is off here, so personal fi");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.ResidentName, "AS");
  EXPECT_FALSE(s.FileExists("DO"));
  // Nor does "resume" write or take the other editor's AS.
  s.Press({"Ctrl-F6", "y"});
  EXPECT_EQ(s.Text(22, 1, 36), "AutoSave is off here, so personal fi");
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(1), "typed far past the AutoSave limit");
  // F8 under the offered name AS asks: AS is the other editor's.
  s.Queue({"F8", "y"});
  s.Type("\r");
  EXPECT_NE(s.Row(22).find("AS exists: replace? Y/N"), std::string::npos) << s.Row(22);
  s.Type("n");
  ExpectTheirAsWhole();
  // The end keeps the typing as a rescue pair of its own (main writes it), never in AS.
  s.Press({"Alt-F10", "y"});
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.rescuePairs, 1);
  EXPECT_EQ(s.ed.FarewellNote, "the rescue pair was kept");
  ExpectTheirAsWhole();
}

TEST(UntakenLock, TheQuestionNamesTheLockAndAnyKeyButYesEndsSayingWhy) {
  Session s;
  s.ed.FolderLockFault = "it is a FIFO";
  s.ed.AutoSaveAllowed = false;
  s.Boot(Key::Character('x'));
  EXPECT_TRUE(s.Ended());
  EXPECT_EQ(s.ed.FarewellNote, "ended at the start: the folder's lock .qb-lock cannot be taken (it is a FIFO)");
  EXPECT_EQ(s.Text(22, 1, 71), "The folder's lock .qb-lock cannot be taken. Go on without AutoSave? Y/N");
}

// The real program, twice in one folder: the second asks, ends on N and says why; once the
// first is killed (-9), its lock is gone and a third starts as the only one.
TEST(FolderLock, ASecondProgramAsksAndTheLockGoesWithAKilledFirst) {
  const fs::path binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
  if (!fs::exists(binary)) GTEST_SKIP() << binary << " is not built";
  ScriptedEditor folder;  // only for its fresh folder
  std::optional<PtySession> first(std::in_place, binary, folder.folder, 80, 25);
  ASSERT_TRUE(first->WaitForOutput("Proudly made in", 10s));
  {
    PtySession second(binary, folder.folder, 80, 25);
    ASSERT_TRUE(second.WaitForOutput("Go on without AutoSave? Y/N", 10s));
    second.Type("n");
    ASSERT_TRUE(second.Wait(10s));
    EXPECT_NE(second.Output().find("another Quillbright (process "), std::string::npos);
  }
  first->Signal(SIGKILL);
  ASSERT_TRUE(first->Wait(10s));
  first.reset();
  PtySession third(binary, folder.folder, 80, 25);
  ASSERT_TRUE(third.WaitForOutput("Proudly made in", 10s));
  third.Type("\r");  // had it asked, this would end it
  EXPECT_TRUE(third.WaitForOutput("file=AS", 10s));
  EXPECT_EQ(third.Output().find("Go on without AutoSave"), std::string::npos);
  third.Signal(SIGTERM);
  EXPECT_TRUE(third.Wait(10s));
}

// Whatever stands in the lock's way, a planted folder, FIFO or link, or a file this user may
// not open, the program cannot tell that no other editor is at work: it asks as beside one,
// ends on N and says why, and on Y goes on without AutoSave.
TEST(FolderLock, ALockThatCannotBeTakenIsAnsweredAsAnotherEditorsLock) {
  const fs::path binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "quillbright";
  if (!fs::exists(binary)) GTEST_SKIP() << binary << " is not built";
  const struct {
    const char* name;
    void (*plant)(const fs::path& lock);
    const char* why;
  } plantings[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, "it is a folder"},
      {"a FIFO", [](const fs::path& lock) { ::mkfifo(lock.c_str(), 0644); }, "it is a FIFO"},
      {"a link to nothing", [](const fs::path& lock) { fs::create_symlink("nowhere", lock); }, "it is a link"},
  };
  for (const auto& planting : plantings) {
    SCOPED_TRACE(planting.name);
    for (const char answer : {'n', 'y'}) {
      ScriptedEditor folder({{8, "5"}});  // an AutoSave every few characters
      planting.plant(folder.folder / ".qb-lock");
      PtySession editor(binary, folder.folder, 80, 25);
      ASSERT_TRUE(editor.WaitForOutput("Go on without AutoSave? Y/N", 10s));
      editor.Type(std::string(1, answer));
      if (answer == 'n') {
        ASSERT_TRUE(editor.Wait(10s));
        EXPECT_NE(editor.Output().find(planting.why), std::string::npos) << editor.Output();
        continue;
      }
      ASSERT_TRUE(editor.WaitForOutput("file=AS", 10s));
      editor.Type("typed words");
      ASSERT_TRUE(editor.WaitForOutput("typed words", 10s));
      editor.Signal(SIGHUP);
      ASSERT_TRUE(editor.Wait(10s));
      const fs::path as = folder.folder / "AS";
      EXPECT_FALSE(fs::exists(as) && ReadHostFile(as).find("typed words") != std::string::npos) << "AutoSave wrote AS";
      EXPECT_EQ(ReadHostFile(folder.folder / "RESCUE01"), "typed words\r\n\x1a");
    }
  }
}

}  // namespace
