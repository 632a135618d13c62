/*
 * Drives the print command from the keyboard: which lines F5 chooses, what Esc, a listing or a
 * failing printer leaves in the block marks, and the form feed on Alt-F5. The marks carry the
 * range from the command to the listing, so the tests read them afterwards: a finished listing
 * sets them to 0, while Esc and a printer error keep the range.
 */
#include "print/print_command.h"

#include "print/print_session.h"

namespace {

TEST(PrintCommand, TheRangeIsTheMarkedBlockOrLineOneToTheLastLineWithText) {
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {" "}});
  struct RangeCase {
    int16_t start, end, printedStart, printedEnd;
  } cases[] = {{0, 0, 1, 5}, {0, 3, 1, 3}, {2, 99, 2, 5}, {3, 3, 1, 3}, {4, 2, 1, 2}, {2, 4, 2, 4}};
  for (const RangeCase& c : cases) {
    s.ed.BlockStart = c.start;
    s.ed.BlockEnd = c.end;
    s.Press({"F5", "x"});  // neither listing: the range stays in the marks
    EXPECT_EQ(s.ed.BlockStart, c.printedStart) << c.start << ".." << c.end;
    EXPECT_EQ(s.ed.BlockEnd, c.printedEnd) << c.start << ".." << c.end;
  }
  s.ed.BlockStart = 2;
  s.ed.BlockEnd = 4;
  s.Press({"F5"});
  EXPECT_EQ(s.Text(22, 1, 6), "Print:");
  s.Press({"Esc"});
  EXPECT_EQ(s.ed.BlockStart, 2);
  EXPECT_EQ(s.ed.BlockEnd, 4);
  s.Press({"F5", "B"});
  EXPECT_EQ(desk.Stream(), "b\r\nc\r\nd\r\n");
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.printers.Opened(1), 1);  // only the listing opened the printer
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(PrintCommand, AnEmptyDocumentPrintsNothingAndClearsTheMarks) {
  PrintDesk desk;
  Session& s = desk.s;
  s.ed.BlockEnd = 7;
  s.Press({"F5", "b"});
  EXPECT_EQ(desk.Stream(), "");
  EXPECT_EQ(s.ed.BlockStart, 0);
  EXPECT_EQ(s.ed.BlockEnd, 0);
}

// New leaves a page of blank lines behind the old document's leftovers: nothing of either is
// printed or saved.
TEST(PrintCommand, AfterNewNothingIsPrintedAndTheSavedPairIsEmpty) {
  PrintDesk desk;
  Session& s = desk.s;
  std::vector<DocumentLine> lines(25, DocumentLine{"text"});
  desk.Document(lines);
  s.Press({"Ctrl-PgDn", "Ctrl-PgUp", "Alt-F6", "y"});
  s.Press({"F5", "b"});
  EXPECT_EQ(desk.Stream(), "");
  s.Queue({"F8", "y"});
  s.Type("EMPTY\r");
  // Both files hold nothing but the DOS end-of-file mark.
  EXPECT_EQ(s.ReadFile("EMPTY"), "\x1a");
  EXPECT_EQ(s.ReadFile("EMPTY.AT4"), "\x1a");
}

TEST(PrintCommand, AltF5FeedsTheFormOfLpt1AndLeavesTheScreenAlone) {
  PrintDesk desk;
  Session& s = desk.s;
  s.Press({"Down", "Right", "Alt-F5", "Alt-F5"});
  EXPECT_EQ(desk.Stream(), "\f\r\n\f\r\n");
  EXPECT_EQ(s.printers.Closed(1), 2);
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_EQ(s.CursorCol(), 2);
}

TEST(PrintCommand, APrinterThatFailsStopsTheListingWithItsErrorAndTheMarksKeepTheRange) {
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"first"}, {"second"}});
  s.printers.offLine[0] = true;
  s.Press({"F5", "b"});
  EXPECT_EQ(s.ed.MessageNumber, 24);
  EXPECT_EQ(s.ed.BlockEnd, 2);
  s.printers.offLine[0] = false;
  // Nine bytes let through "first" and its CR LF, which make 7, and then two letters of the second
  // line.
  s.printers.bytesUntilFault[0] = 9;
  s.Press({"Enter", "F5", "b"});
  EXPECT_EQ(s.ed.MessageNumber, 27);
  EXPECT_EQ(desk.Stream(), "first\r\nse");
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.ed.BlockEnd, 2);
  s.printers.offLine[0] = true;
  s.Press({"Enter", "Alt-F5"});
  EXPECT_EQ(s.ed.MessageNumber, 24);
  s.Press({"Enter"});
  EXPECT_EQ(s.ed.TextLines(2), "second");
}

}  // namespace

namespace {

// A plain Session, with no customised lines, reads the settings as shipped; a remark that names a
// printer must not count as a setting.
TEST(ShippedPrinterSettings, TheRemarksOfTheShippedFileSendNoPrinterElsewhere) {
  Session s;
  s.Boot();
  for (const char* printer : {"LPT1", "LPT2", "LPT3"}) EXPECT_EQ(s.ed.ExtraSettings.count(printer), 0u) << printer;
}

}  // namespace
