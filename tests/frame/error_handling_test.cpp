/*
 * Makes loads and saves fail by typing at a booted editor, then checks that each failure ends in a
 * numbered report on row 22. What must survive is checked after it: the text in memory, the
 * document's name, and the files in the folder.
 */
#include <gtest/gtest.h>

#include "frame/message_file.h"
#include "support/editor_test.h"

using ErrorReports = BootedEditor;

namespace {

// The report on row 22: record n of the message file in light red on black.
void ExpectReport(Session& s, int number) {
  EXPECT_EQ(s.Text(22, 1, MessageLength), ReadMessage(s.ed, number));
  EXPECT_EQ(s.Colour(22, 1), 12);
  EXPECT_EQ(s.ed.screen.At(22, 1).Background(), 0);
  EXPECT_EQ(s.ed.MessageNumber, number);
}

}  // namespace

TEST_F(ErrorReports, AMissingFileIsReportedAndTheDocumentStays) {
  s.Type("keep me");
  s.Queue({"F6", "y"});
  s.Type("NOSUCH\r");
  ExpectReport(s, 53);
  EXPECT_EQ(s.ed.CurrentName, "AS");  // a failed load keeps the name of the document in memory
  EXPECT_EQ(s.ed.LoadedName, "AS");
  s.Press({"x"});  // any key restarts
  EXPECT_EQ(s.ed.TextLines(1), "keep me");
  EXPECT_EQ(s.Text(1, 1, 7), "keep me");
  EXPECT_EQ(s.CursorRow(), 1);
  EXPECT_EQ(s.CursorCol(), 1);
}

TEST_F(ErrorReports, BadNamesAreRefusedAndNothingIsWritten) {
  s.Type("text");
  for (const char* name : {"../escape", "a/b", "TOOLONGNAME", "A B", "*.*"}) {
    s.Queue({"F8", "y"});
    s.Type(std::string(name) + "\r");
    ExpectReport(s, 64);
    // Dismisses the report, so the next name starts from the editor again.
    s.Press({"Enter"});
  }
  // Taken as a path, "../escape" would land in the parent folder, so a stray file would show
  // there.
  EXPECT_FALSE(std::filesystem::exists(s.folder.parent_path() / "escape"));
  EXPECT_EQ(s.ed.TextLines(1), "text");
}

TEST_F(ErrorReports, AWriteProtectedDiskLeavesEverythingAsItWas) {
  s.Type("text");
  s.disk.writeProtected = true;
  s.Queue({"F8", "y"});
  s.Type("LETTER\r");
  ExpectReport(s, 70);
  s.Press({"Enter"});
  EXPECT_FALSE(s.FileExists("LETTER"));
  EXPECT_EQ(s.ed.TextLines(1), "text");
  // Four characters were typed before the save, and the count still stands at 4 after it failed.
  EXPECT_EQ(s.ed.AutoSaveCount, 4);
}

TEST_F(ErrorReports, AFullDiskLeavesTheOldFileWhole) {
  s.WriteFile("LETTER", "old\r\n\x1a");
  s.Type(std::string(60, 'n'));
  // Ten bytes cannot hold the 60 typed characters, so the save cannot complete.
  s.disk.bytesUntilFull = 10;
  s.Queue({"F8", "y"});
  s.Type("LETTER\ry");  // y: replace the LETTER that exists
  ExpectReport(s, 61);
  EXPECT_EQ(s.ReadFile("LETTER"), "old\r\n\x1a");
  // Counting the folder's entries catches a leftover partial file, which comparing LETTER alone
  // would miss.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder), std::filesystem::directory_iterator()), 3);
}
