/*
 * Opens the file list with Shift-F1 and reads it off the screen, together with the notice or
 * question on row 22. The files are made in the session's own folder, where a subfolder named by a
 * letter serves as that drive.
 */
#include "commands/directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/error_number.h"
#include "support/editor_test.h"

namespace {

using Directory = BootedEditor;

TEST_F(Directory, ListsOnlyShortNamesInUpperCaseInColumnsOfTwelve) {
  s.WriteFile("letter.txt", "a");
  s.WriteFile("A.B", "b");
  for (const char* other : {".hidden", ".qb-12-1.tmp", "toolongname.txt", "a b", "x.abcd"}) s.WriteFile(other, "c");
  std::filesystem::create_directory(s.folder / "SUB");
  s.SetLine(1, "the document", Uniform(2));
  s.Press({"Shift-F1"});
  // A name takes eight places, the dot and extension four, and a blank follows: the fourth entry
  // ends at 3 * 13 + 12 = 51.
  EXPECT_EQ(s.Row(1).substr(0, 51), "A       .B   AS           AS      .AT4 LETTER  .TXT");
  EXPECT_EQ(s.Row(2), std::string(80, ' '));
  EXPECT_EQ(s.Colour(1, 1), 7);
  EXPECT_EQ(s.Text(22, 1, 10), "A, B, C or");
  s.Press({"x"});
  EXPECT_EQ(s.Text(1, 1, 12), "the document");
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST_F(Directory, ADriveLetterListsThatDriveTooAndItsErrorsAreReported) {
  std::filesystem::create_directory(s.folder / "B");
  std::ofstream(s.folder / "B" / "NOTE") << "n";
  s.Press({"Shift-F1", "b"});
  EXPECT_EQ(s.Row(1).substr(0, 13), "NOTE         ");
  EXPECT_EQ(s.Text(22, 1, 16), "End of the list.");
  s.Press({"Enter"});
  // No folder "D" exists, so that drive is not ready; "B", once emptied, is ready but has no file
  // to list.
  s.Press({"Shift-F1", "D"});
  EXPECT_EQ(s.ed.MessageNumber, Errors::DiskNotReady);
  s.Press({"Enter"});
  std::filesystem::remove(s.folder / "B" / "NOTE");
  s.Press({"Shift-F1", "B"});
  EXPECT_EQ(s.ed.MessageNumber, Errors::FileNotFound);
}

TEST_F(Directory, ListsAScreenfulAtATime) {
  // With AS and AS.AT4: 128 names, 126 to a screen.
  for (int n = 1; n <= 126; ++n) s.WriteFile("F" + std::to_string(1000 + n), "f");
  s.Press({"Shift-F1"});
  EXPECT_EQ(s.Row(1).substr(0, 12), "AS          ");
  // Six entries of 13 columns on 21 rows make 126. AS and AS.AT4 take two, so the last place, at
  // offset 5 * 13 = 65, holds F1124.
  EXPECT_EQ(s.Row(21).substr(65, 12), "F1124       ");
  EXPECT_EQ(s.Text(22, 1, 18), "More files follow.");
  s.Press({"Enter"});
  EXPECT_EQ(s.Row(1).substr(0, 25), "F1125        F1126       ");
  EXPECT_EQ(s.Row(2), std::string(80, ' '));
  EXPECT_EQ(s.Text(22, 1, 10), "A, B, C or");
  s.Press({"x", "Shift-F1", "Esc"});
  EXPECT_EQ(s.Text(22, 1, 10), "A, B, C or");
}

}  // namespace
