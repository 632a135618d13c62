#include "commands/personal_files.h"

#include <gtest/gtest.h>

#include "frame/editor_undo.h"
#include "frame/error_number.h"
#include "support/editor_test.h"
#include "support/fault_sweep.h"

namespace {

const std::string Vacant(1, static_cast<char>(176));

void SetLines(Session& s, std::initializer_list<const char*> lines) {
  int n = 0;
  for (const char* text : lines) s.SetLine(++n, text, Uniform(3));
}

// Typed text counts towards the AutoSave (and so for "resume").
void TypeAtTop(Session& s, const std::string& text) {
  s.Press({"PgUp"});
  s.Type(text);
}

class PersonalFiles : public SmallStore {
 protected:
  void Open(const char* key) { s.Press({key, "y"}); }
  bool StatusShows(const std::string& name) { return s.Text(24, 12, static_cast<int>(name.size()) + 5) == "file=" + name; }
};

TEST_F(PersonalFiles, TheFirstCtrlF1CreatesAnEmptyDoAndParksTheDocumentInAs) {
  SetLines(s, {"one", "two"});
  s.SetLine(4, "four", PerCharacter({1, 10, 13, 26}));
  TypeAtTop(s, "O");
  Open("Ctrl-F1");
  EXPECT_EQ(s.ReadFile("DO"), "\x1a");
  EXPECT_EQ(s.ReadFile("DO.AT4"), "\x1a");
  // Every slot up to the last line, the blank line 3 too; colour bytes encoded.
  EXPECT_EQ(s.ReadFile("AS"), "One\r\ntwo\r\n \r\nfour\r\n\x1a");
  EXPECT_EQ(s.ReadFile("AS.AT4"), "g\r\ng\r\nk\r\n\x01<?=\r\n\x1a");
  EXPECT_TRUE(StatusShows("DO"));
  EXPECT_EQ(s.ed.ResidentName, "DO");
  EXPECT_EQ(s.ed.CurrentName, "DO");
  EXPECT_EQ(s.ed.AutoSaveLimit, PersonalAutoSaveLimit);
  EXPECT_EQ(s.ed.AutoSaveStash, 1);
  EXPECT_EQ(s.ed.AutoSaveCount, 0);
  EXPECT_EQ(s.ed.TextLines(1), " ");  // an empty page
}

TEST_F(PersonalFiles, AnotherPersonalKeyWritesBackAndResumeWritesOnlyWhatWasTyped) {
  SetLines(s, {"main text"});
  TypeAtTop(s, "M");
  Open("Ctrl-F1");
  TypeAtTop(s, "milk");
  Open("Ctrl-F2");
  EXPECT_EQ(s.ReadFile("DO"), "milk\r\n\x1a");
  EXPECT_EQ(s.ReadFile("AS"), "Main text\r\n\x1a");  // the main document stays parked
  EXPECT_TRUE(StatusShows("PHONE"));
  // Nothing typed in PHONE: resume leaves it as it was.
  s.ed.TextLines.Set(1, "changed by a command only");
  Open("Ctrl-F6");
  EXPECT_EQ(s.ReadFile("PHONE"), "\x1a");
  EXPECT_EQ(s.ed.TextLines(1), "Main text");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(3));
  EXPECT_EQ(s.ed.ResidentName, "AS");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.ed.AutoSaveLimit, 100);
  EXPECT_EQ(s.ed.AutoSaveCount, 1);  // the main document's count, put aside by the first key only
  // Typed in PHONE: resume writes it back.
  Open("Ctrl-F2");
  TypeAtTop(s, "555");
  Open("Ctrl-F6");
  EXPECT_EQ(s.ReadFile("PHONE"), "555\r\n\x1a");
  EXPECT_EQ(s.ed.TextLines(1), "Main text");
}

// Resume reads AS: the document in memory is AS's text, saved as AS, not under its own name,
// whether a personal file was open or not.
TEST_F(PersonalFiles, ResumeBringsBackAsTextThatIsNotSavedUnderTheDocumentsName) {
  for (const bool personalOpen : {true, false}) {
    Session t;
    t.Boot();
    t.WriteFile("AS", "parked text\r\n\x1a");
    t.WriteFile("LETTER", "the letter\r\n\x1a");
    t.Play(R"(F6 "yLETTER" Enter)");
    TypeAtTop(t, "T");
    if (personalOpen) t.Press({"Ctrl-F1", "y"});  // the document with its typing parked in AS
    t.Press({"Ctrl-F6", "y"});
    EXPECT_EQ(t.ReadFile("LETTER"), personalOpen ? "the letter\r\n\x1a" : "The letter\r\n\x1a") << personalOpen;
    EXPECT_EQ(t.ed.TextLines(1), personalOpen ? "The letter" : "parked text") << personalOpen;
    EXPECT_EQ(t.ed.CurrentName, "LETTER") << personalOpen;
    EXPECT_TRUE(HasUnsavedWork(t.ed)) << personalOpen;
  }
}

TEST_F(PersonalFiles, LinesComeBackAsTheyWentVacantSlotsAndLongLinesIncluded) {
  // Slot 23 lies below the page, so no paint turns it into a blank line.
  std::string lines, colours;
  for (int n = 1; n <= 22; ++n) lines += "day " + std::to_string(n) + "\r\n";
  const std::string longLine(100, 'x');
  lines += "\xB0\r\n" + longLine + "\r\n\x1a";
  s.WriteFile("CAL", lines);
  s.WriteFile("CAL.AT4", "e\r\n\x1a");
  Open("Ctrl-F3");
  EXPECT_EQ(s.ed.ColourLines(1), Uniform(1));
  EXPECT_EQ(s.ed.ColourLines(2), Uniform(7));  // beyond the colour file: the default colour
  EXPECT_EQ(s.ed.TextLines(23), Vacant);
  EXPECT_EQ(s.ed.TextLines(24), longLine);
  TypeAtTop(s, "D");
  Open("Ctrl-F6");
  EXPECT_EQ(s.ReadFile("CAL"), "D" + lines.substr(1));
}

TEST_F(PersonalFiles, AnswerNoChangesNothingAndBeepsExceptForResume) {
  SetLines(s, {"text"});
  const auto files = FolderFiles(s);
  for (const char* key : {"Ctrl-F1", "Ctrl-F5", "Ctrl-F6", "Ctrl-F7", "Ctrl-F8"}) {
    const int beeps = s.console.Beeps();
    s.Press({key, "n"});
    EXPECT_EQ(s.console.Beeps() - beeps, std::string(key) == "Ctrl-F6" ? 2 : 3) << key;  // two clear the row
    EXPECT_EQ(s.ed.CurrentName, "AS") << key;
    EXPECT_EQ(s.ed.ResidentName, "AS") << key;
    EXPECT_EQ(s.ed.TextLines(1), "text") << key;
  }
  EXPECT_EQ(FolderFiles(s), files);
}

TEST_F(PersonalFiles, F6AndF8DoNotReplaceOrSaveAPersonalFile) {
  Open("Ctrl-F4");
  TypeAtTop(s, "eggs");
  const auto files = FolderFiles(s);
  for (const char* key : {"F8", "F6"}) {
    s.Press({key});
    EXPECT_EQ(s.Text(22, 1, 24), "A personal file is open:") << key;
    s.Press({"Enter"});
  }
  EXPECT_EQ(FolderFiles(s), files);
  EXPECT_EQ(s.ed.CurrentName, "BUY");
  EXPECT_EQ(s.ed.TextLines(1), "eggs");
}

TEST_F(PersonalFiles, CtrlF7AppendsTheBlockToTheArchiveAndCtrlF8OpensIt) {
  SetLines(s, {"one", "two", "three"});
  s.ed.BlockStart = 2;
  s.ed.BlockEnd = 3;
  s.Queue({"Ctrl-F7"});
  s.Press({"y"});
  EXPECT_EQ(s.ReadFile("ARC"), "two\r\nthree\r\n\x1a");
  EXPECT_EQ(s.ReadFile("ARC.AT4"), "g\r\ng\r\n\x1a");
  EXPECT_EQ(s.ed.BlockStart, 2);  // the marks stay
  s.Press({"Ctrl-F7", "y"});
  EXPECT_EQ(s.ReadFile("ARC"), "two\r\nthree\r\ntwo\r\nthree\r\n\x1a");
  Open("Ctrl-F8");
  EXPECT_TRUE(StatusShows("ARC"));
  EXPECT_EQ(s.ed.TextLines(4), "three");
  EXPECT_EQ(s.ed.ColourLines(4), Uniform(3));
  EXPECT_EQ(s.ReadFile("AS"), "one\r\ntwo\r\nthree\r\n\x1a");
}

// A count of up to four digits stands in columns 5 to 10, before the words of the record.
TEST_F(PersonalFiles, CtrlF7ShowsTheNumberOfLinesWhileItWrites) {
  SetLines(s, {"one", "two", "three"});
  s.ed.BlockStart = 1;
  s.ed.BlockEnd = 3;
  s.Call([&] { AppendToArchive(s.ed); }, {"y"});  // without the redraw that ends the key
  EXPECT_EQ(s.Text(22, 1, 63), "ARC: 3    lines of the block are being added to the archive ARC");
  for (int n = 4; n <= 150; ++n) s.SetLine(n, std::to_string(n), Uniform(7));
  s.ed.BlockEnd = 150;
  s.Call([&] { AppendToArchive(s.ed); }, {"y"});
  EXPECT_EQ(s.Text(22, 1, 16), "ARC: 150  lines ");
}

TEST_F(PersonalFiles, CtrlF7WithoutABlockSaysSoAndWritesNothing) {
  s.Press({"Ctrl-F7", "y"});
  EXPECT_EQ(s.Text(22, 1, 31), "Mark a block (F1 & F2) & retry.");
  s.Press({"Enter"});
  EXPECT_FALSE(s.FileExists("ARC"));
}

TEST_F(PersonalFiles, CtrlF7IsRefusedWhileTheArchiveIsOpen) {
  s.WriteFile("ARC", "old\r\n\x1a");
  s.WriteFile("ARC.AT4", "g\r\n\x1a");
  Open("Ctrl-F8");
  s.ed.BlockStart = 1;
  s.ed.BlockEnd = 1;
  s.Press({"Ctrl-F7", "y"});
  EXPECT_EQ(s.Text(22, 1, 11), "ARC is open");
  s.Press({"Enter"});
  EXPECT_EQ(s.ReadFile("ARC"), "old\r\n\x1a");
}

TEST_F(PersonalFiles, SarcAnsweredNoKeepsTheName) {
  s.Press({"Ctrl-F8", "n"});
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_FALSE(s.FileExists("ARC"));
}

// The store has 190 slots: a file of more lines than the writers ever put back (189) is
// refused before anything changes, whether a personal key or resume reads it.
TEST_F(PersonalFiles, AFileThatDoesNotFitIsRefusedBeforeAnythingChanges) {
  std::string tooLong;
  for (int n = 1; n <= 190; ++n) tooLong += "line\r\n";
  s.WriteFile("DO", tooLong + "\x1a");
  s.WriteFile("DO.AT4", "\x1a");
  SetLines(s, {"main"});
  TypeAtTop(s, "M");
  const auto files = FolderFiles(s);
  Open("Ctrl-F1");
  EXPECT_EQ(s.ed.MessageNumber, Errors::LinesDoNotFit);
  s.Press({"Enter"});
  EXPECT_EQ(FolderFiles(s), files);
  EXPECT_EQ(s.ed.TextLines(1), "Main");
  EXPECT_EQ(s.ed.CurrentName, "AS");
  EXPECT_EQ(s.ed.ResidentName, "AS");
  EXPECT_EQ(s.ed.AutoSaveLimit, 100);

  // The next personal key puts the untouched main document aside, and DO stays as it was.
  Open("Ctrl-F2");
  EXPECT_EQ(s.ReadFile("AS"), "Main\r\n\x1a");
  EXPECT_EQ(s.ReadFile("DO"), files.at("DO"));
  s.WriteFile("AS", tooLong + "\x1a");
  TypeAtTop(s, "9");
  const auto parked = FolderFiles(s);
  Open("Ctrl-F6");
  EXPECT_EQ(s.ed.MessageNumber, Errors::LinesDoNotFit);
  s.Press({"Enter"});
  EXPECT_EQ(FolderFiles(s), parked);  // PHONE not written either
  EXPECT_EQ(s.ed.TextLines(1), "9");
  EXPECT_EQ(s.ed.ResidentName, "PHONE");
}

TEST_F(PersonalFiles, AFailingDiskAtEveryWriteChangesNothing) {
  SetLines(s, {"main one", "main two"});
  TypeAtTop(s, "M");
  EXPECT_GT(SweepDiskFaults(s, [&] { Open("Ctrl-F1"); }, {"DO", "DO.AT4"}), 20);
  EXPECT_EQ(s.ed.ResidentName, "DO");
  EXPECT_EQ(s.ReadFile("AS"), "Main one\r\nmain two\r\n\x1a");
  TypeAtTop(s, "todo");
  SweepDiskFaults(s, [&] { Open("Ctrl-F5"); }, {"CHECK", "CHECK.AT4"});
  EXPECT_EQ(s.ReadFile("DO"), "todo\r\n\x1a");
  TypeAtTop(s, "check");
  SweepDiskFaults(s, [&] { Open("Ctrl-F6"); });
  EXPECT_EQ(s.ReadFile("CHECK"), "check\r\n\x1a");
  EXPECT_EQ(s.ed.TextLines(2), "main two");
  s.ed.BlockStart = 1;
  s.ed.BlockEnd = 2;
  SweepDiskFaults(s, [&] { Open("Ctrl-F7"); });
  EXPECT_EQ(s.ReadFile("ARC"), "Main one\r\nmain two\r\n\x1a");
}

TEST_F(PersonalFiles, AnAutoSaveInAPersonalFileWritesItBackAndLeavesAsAlone) {
  SetLines(s, {"main"});
  TypeAtTop(s, "M");
  Open("Ctrl-F1");
  const std::string parked = s.ReadFile("AS");
  s.ed.AutoSaveCount = PersonalAutoSaveLimit;
  TypeAtTop(s, "ab");
  EXPECT_EQ(s.ReadFile("AS"), parked);
  EXPECT_EQ(s.ReadFile("DO"), "a\r\n\x1a");
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  EXPECT_EQ(s.ed.CurrentName, "DO");
  EXPECT_EQ(s.ed.AutoSaveCount, 2);  // the key typed again after the AutoSave, and "b"
  EXPECT_EQ(s.Text(22, 1, 9), "AutoSave:");
}

TEST_F(PersonalFiles, AFailedAutoSaveInAPersonalFileIsReportedOnceAndKeepsTheTypingUnsaved) {
  Open("Ctrl-F2");
  const auto files = FolderFiles(s);
  s.ed.AutoSaveCount = PersonalAutoSaveLimit;
  s.disk.writeProtected = true;
  TypeAtTop(s, "a");
  EXPECT_EQ(s.ed.MessageNumber, Errors::WriteProtected);
  s.Press({"Enter"});
  s.Type("b");
  s.disk.writeProtected = false;
  EXPECT_EQ(s.ed.TextLines(1), "ab");
  EXPECT_EQ(s.ed.AutoSaveCount, 2);  // so "resume" writes it back
  EXPECT_EQ(FolderFiles(s), files);
  Open("Ctrl-F6");
  EXPECT_EQ(s.ReadFile("PHONE"), "ab\r\n\x1a");
}

// AS holds the main document while a personal file is open: New there is refused, and the
// main document comes back whole with "resume".
TEST_F(PersonalFiles, NewInsideAPersonalFileIsRefusedAndTheMainDocumentKept) {
  TypeAtTop(s, "main doc");
  Open("Ctrl-F1");
  s.Press({"Alt-F6"});
  EXPECT_EQ(s.Text(22, 1, 50), "No new document while a personal file is open: Ctr");
  s.Press({"y"});  // the key that ends the report, not an answer
  EXPECT_EQ(s.ed.ResidentName, "DO");
  s.Type("list");
  Open("Ctrl-F2");
  EXPECT_EQ(s.ReadFile("AS"), "main doc\r\n\x1a");
  EXPECT_EQ(s.ReadFile("DO"), "list\r\n\x1a");
  Open("Ctrl-F6");
  EXPECT_EQ(s.ed.TextLines(1), "main doc");
  EXPECT_EQ(s.ed.ResidentName, "AS");
}

}  // namespace
