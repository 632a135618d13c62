#include "commands/kill_rename.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "frame/error_number.h"
#include "frame/editor_undo.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"

namespace {

// A copy of the shipped data folder stands behind the working folder, so that a kill or rename
// that reached it would show without harm.
std::filesystem::path CopyOfShippedData() {
  const auto copy = std::filesystem::temp_directory_path() / ("quillbright-data-" + std::to_string(::getpid()));
  std::filesystem::remove_all(copy);
  std::filesystem::copy(ShippedDataFolder(), copy, std::filesystem::copy_options::recursive);
  return copy;
}

class KillRename : public testing::Test {
 protected:
  KillRename() : data(CopyOfShippedData()), s(data) { s.Boot(); }
  ~KillRename() override { std::filesystem::remove_all(data); }

  void Pair(const std::string& name, const std::string& colourName) {
    s.WriteFile(name, name + "\r\n\x1a");
    s.WriteFile(colourName, "g\r\n\x1a");
  }
  // Each answer only while no error report waits for its key.
  void Answer(const std::string& name) {
    if (s.ed.MessageNumber == 0) s.Type(name + "\r");
  }
  void Kill(const std::string& name) {
    s.ed.MessageNumber = 0;
    s.Press({"Ctrl-F10", "y"});
    Answer(name);
  }
  void Rename(const std::string& from, const std::string& to) {
    s.ed.MessageNumber = 0;
    s.Press({"Ctrl-F9", "y"});
    Answer(from);
    Answer(to);
  }
  const std::filesystem::path data;
  Session s;

  // The error report (or 0) of the last key, answered.
  int Reported() {
    const int number = s.ed.MessageNumber;
    if (number != 0) s.Press({"Enter"});
    s.ed.MessageNumber = 0;
    return number;
  }
};

TEST_F(KillRename, KillDeletesTheFileAndItsColourFile) {
  Pair("LETTER.TXT", "LETTER.AT4");
  s.WriteFile("LETTER", "kept");
  s.SetLine(1, "in memory", Uniform(2));
  Kill("letter.txt");
  EXPECT_EQ(Reported(), 0);
  EXPECT_FALSE(s.FileExists("LETTER.TXT"));
  EXPECT_FALSE(s.FileExists("LETTER.AT4"));
  EXPECT_TRUE(s.FileExists("LETTER"));
  EXPECT_EQ(s.ed.TextLines(1), "in memory");
  // A colour file named by itself is the one file to delete.
  s.WriteFile("LONE.AT4", "g\r\n\x1a");
  Kill("LONE.AT4");
  EXPECT_EQ(Reported(), 0);
  EXPECT_FALSE(s.FileExists("LONE.AT4"));
}

// Killing the open document's own files leaves its text nowhere but in memory: it is unsaved,
// so the * shows and Alt-F10 keeps it in AS.
TEST_F(KillRename, KillingTheOpenDocumentsFilesMakesItUnsaved) {
  Pair("LETTER.TXT", "LETTER.AT4");
  s.Queue({"F6", "y"});
  s.Type("LETTER.TXT\r");
  ASSERT_FALSE(HasUnsavedWork(s.ed));
  Kill("letter.txt");
  EXPECT_EQ(Reported(), 0);
  EXPECT_TRUE(HasUnsavedWork(s.ed));
  s.Press({"Alt-F10", "y"});
  EXPECT_EQ(s.ReadFile("AS"), "LETTER.TXT\r\n\x1a");
}

TEST_F(KillRename, RenameRenamesBothFilesAndLeavesTheDocumentInMemoryAlone) {
  Pair("DO", "DO.AT4");
  s.ed.CurrentName = "DO";
  Rename("do", "PLANS");
  EXPECT_EQ(Reported(), 0);
  EXPECT_EQ(s.ReadFile("PLANS"), "DO\r\n\x1a");
  EXPECT_EQ(s.ReadFile("PLANS.AT4"), "g\r\n\x1a");
  EXPECT_FALSE(s.FileExists("DO"));
  EXPECT_EQ(s.ed.CurrentName, "DO");
  // Two names that share their colour file keep it.
  Pair("NOTE.TXT", "NOTE.AT4");
  Rename("NOTE.TXT", "NOTE.DOC");
  EXPECT_EQ(Reported(), 0);
  EXPECT_TRUE(s.FileExists("NOTE.DOC"));
  EXPECT_TRUE(s.FileExists("NOTE.AT4"));
}

TEST_F(KillRename, RefusalsChangeNoFile) {
  Pair("OLD", "OLD.AT4");
  Pair("TAKEN", "TAKEN.AT4");
  s.WriteFile("FREE.AT4", "g\r\n\x1a");
  const auto files = FolderFiles(s);
  const struct {
    const char* key;
    std::string from, to;
    int error;
  } cases[] = {
      {"kill", "*.*", "", Errors::BadFileName},
      {"kill", "OLD?", "", Errors::BadFileName},
      {"kill", "../OLD", "", Errors::BadFileName},
      {"kill", "MISSING", "", Errors::FileNotFound},
      {"kill", "CUST.QZ", "", Errors::FileNotFound},  // only in the data folder, not on the drive
      {"rename", "OLD", "N*", Errors::BadFileName},
      {"rename", "O?D", "NEW", Errors::BadFileName},
      {"rename", "OLD", "TAKEN", Errors::FileAlreadyExists},
      {"rename", "OLD", "FREE", Errors::FileAlreadyExists},  // its colour file exists
      {"rename", "OLD", "CUST.QZ", Errors::FileAlreadyExists},  // a shipped file
      {"rename", "OLD", "EMSG", Errors::FileAlreadyExists},
      {"rename", "OLD", "OLD", Errors::FileAlreadyExists},
      {"rename", "OLD", "NEW.AT4", Errors::BadFileName},  // a pair whose colour file is itself
      {"rename", "MISSING", "NEW", Errors::FileNotFound},
      {"rename", "EMSG", "NEW", Errors::FileNotFound},
  };
  for (const auto& c : cases) {
    if (std::string(c.key) == "kill")
      Kill(c.from);
    else
      Rename(c.from, c.to);
    EXPECT_EQ(Reported(), c.error) << c.key << " " << c.from << " " << c.to;
    EXPECT_EQ(FolderFiles(s), files) << c.key << " " << c.from << " " << c.to;
  }
  EXPECT_TRUE(std::filesystem::exists(data / "CUST.QZ"));
  EXPECT_TRUE(std::filesystem::exists(data / "emsg"));
  for (const char* key : {"Ctrl-F10", "Ctrl-F9"}) {
    const int beeps = s.console.Beeps();
    s.Press({key, "n"});
    EXPECT_EQ(s.console.Beeps() - beeps, 3) << key;
  }
  // Esc on an empty answer gives the command up.
  s.Press({"Ctrl-F10", "y", "Esc"});
  s.Press({"Ctrl-F9", "y", "Esc"});
  s.Press({"Ctrl-F9", "y"});
  s.Type("OLD\r");
  s.Press({"Esc"});
  EXPECT_EQ(Reported(), 0);
  EXPECT_EQ(FolderFiles(s), files);
}

TEST_F(KillRename, AMissingColourFileIsReportedAfterTheTextFile) {
  s.WriteFile("!NOTE", "n\r\n\x1a");
  Rename("!NOTE", "!MEMO");
  EXPECT_EQ(Reported(), Errors::FileNotFound);
  EXPECT_TRUE(s.FileExists("!MEMO"));
  Kill("!MEMO");
  EXPECT_EQ(Reported(), Errors::FileNotFound);
  EXPECT_FALSE(s.FileExists("!MEMO"));
}

TEST_F(KillRename, AFailingDiskChangesNoFile) {
  Pair("OLD", "OLD.AT4");
  EXPECT_EQ(SweepDiskFaults(s, [&] { Rename("OLD", "NEW"); }), 2);
  EXPECT_TRUE(s.FileExists("NEW.AT4"));
  EXPECT_EQ(SweepDiskFaults(s, [&] { Kill("NEW"); }), 2);
  EXPECT_FALSE(s.FileExists("NEW"));
  EXPECT_FALSE(s.FileExists("NEW.AT4"));
}

}  // namespace
