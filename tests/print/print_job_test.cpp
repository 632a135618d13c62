/*
 * Follows the colour print from its option menu to its end, whether the job finishes, is abandoned
 * or cancelled by a key, or stops on an error. Keys pressed after the option are taken by the
 * running job, and the tests then look at the printer stream, the marks, the copies text and the
 * window of printed lines. A job that finishes clears the marks; an abandoned or failed one keeps
 * the range. A helper prints a document on a desk of its own to give the reference for partial
 * jobs.
 */
#include "print/print_job.h"

#include "frame/message_file.h"
#include "print/print_session.h"
#include "print/printer_bytes.h"

namespace {

using namespace Bytes;

// The whole stream of LPT1: for a document printed with option 1.
std::string FullStream(const std::vector<DocumentLine>& document) {
  // A separate desk keeps this run from using up the caller's keys or fault limits.
  PrintDesk desk;
  desk.Document(document);
  desk.s.Press({"F5", "c", "1"});
  return desk.Stream();
}

TEST(ColourPrintSetUp, ShowsTheMenuUntilAnOptionOrEsc) {
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"x"}, {"y"}});
  s.Press({"F5", "c"});
  EXPECT_EQ(s.Text(1, 1, 50), "12:34:56" + Blanks(9) + "Quillbright  v1.10c " + Blanks(3) + "12-22-2026");
  // Rows 3 to 11 show messages 140 to 148.
  for (int row = 3; row <= 11; ++row) EXPECT_EQ(s.Text(row, 1, 78), ReadMessage(s.ed, 137 + row)) << row;
  EXPECT_EQ(s.Colour(3, 3), s.ed.DefaultColour);
  EXPECT_EQ(s.ed.screen.Border(), 4);
  const int beeps = s.console.Beeps();
  s.Press({"9", "F1", "0"});  // not an option: the set-up screen again, each time
  EXPECT_EQ(s.console.Beeps(), beeps + 3);
  EXPECT_EQ(s.Text(3, 1, 78), ReadMessage(s.ed, 140));
  s.Press({"Esc"});
  EXPECT_EQ(s.printers.Opened(1), 0);
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.ed.BlockEnd, 2);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(ColourPrintSetUp, ADocumentWithoutTextIsReportedAndPrintsAnEmptyPage) {
  PrintDesk desk;
  Session& s = desk.s;
  s.Press({"F5", "c"});
  EXPECT_EQ(s.Text(22, 1, 42), "Mark a block (F1 & F2) & retry.  Hit + now");
  s.Press({"+", "1"});
  std::string feeds;
  // No line was printed, so the feeds are 60 + 2, and the page has no header.
  for (int i = 0; i < 62; ++i) feeds += "\n\r";
  EXPECT_EQ(desk.Stream(), Reset + feeds + Blanks(24) + " ___ 1. 1___\r\f");
}

TEST(ColourPrintJobKeys, AbandonStopsAtOnceWithoutFooterAndKeepsTheRange) {
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"~COPIES=2"}, {"one"}, {"two"}, {"three"}});
  // The x goes with the ~COPIES line, F3 with "one", and a is taken before "two" sends even its
  // colour.
  s.Press({"F5", "c", "1", "x", "F3", "a"});  // other keys are passed over, one a line
  const std::string line1 = Black + Black + "\r" + Green + Blanks(37) + "Report\r" + Blanks(37) + "Report\n\n\n" + Black + Cpi10;
  EXPECT_EQ(desk.Stream(), Reset + line1 + "one\r\n");
  EXPECT_EQ(s.ed.CopiesText, "");
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.ed.BlockEnd, 4);
  EXPECT_EQ(s.printers.Closed(1), 1);
  EXPECT_EQ(s.ed.TextLines(2), "one");
}

TEST(ColourPrintJobKeys, CancelEndsTheJobAfterTheCurrentCopyPass) {
  const std::vector<DocumentLine> document = {{"~COPIES=3"}, {"x"}, {"y"}};
  // The ~COPIES line sends a colour code too, so the reference must hold one as well. Three copies
  // on two printers would take two passes; C leaves one.
  const std::string once = FullStream({{"~COPIES=1"}, {"x"}, {"y"}});
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document(document);
  s.Press({"F5", "c", "4", "x", "C"});
  EXPECT_EQ(desk.Stream(1), once);
  EXPECT_EQ(desk.Stream(2), once);
  EXPECT_EQ(s.ed.CopiesText, "0");
  EXPECT_EQ(s.ed.BlockEnd, 0);
}

TEST(ColourPrintJobKeys, OnlyCapitalSShutsTheWindowAndItStaysSoFromJobToJob) {
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document({{"x"}, {"y"}});
  // The s comes right after an S, so its false shows the shut window carried over to the next job;
  // w and W both open it again.
  const std::pair<const char*, bool> keys[] = {{"S", false}, {"s", false}, {"w", true}, {"S", false}, {"W", true}};
  for (auto [key, open] : keys) {
    s.Press({"F5", "c", "1", key});
    EXPECT_EQ(s.ed.PrintWindowOpen, open) << key;
  }
}

// A printer that runs out of paper at the last byte stops the job with the job's screen shown.
Session& StoppedAtTheEnd(PrintDesk& desk, const std::vector<DocumentLine>& document, std::string_view option = "1") {
  desk.Document(document);
  // The limit is one byte short of the stream, so the closing form feed fails and the error holds
  // the screen for the test to read. The caller's desk must outlive the returned session, which is
  // part of it.
  desk.s.printers.bytesUntilFault[0] = FullStream(document).size() - 1;
  desk.s.Press({"F5", "c", option});
  return desk.s;
}

TEST(ColourPrintWindow, ShowsEachPrintedLineInItsColours) {
  PrintDesk desk;
  Session& s = StoppedAtTheEnd(
      desk, {{"~hidden"}, {"red", Uniform(4)}, {"Hello world", PerCharacter({1, 1, 1, 1, 1, 7, 7, 7, 7, 7, 7})}}, "6");
  EXPECT_EQ(s.ed.MessageNumber, 27);
  EXPECT_EQ(s.Text(2, 1, 46), "12:34:56   File = AS   Option = 1    Copies = ");  // option 6 is option 1
  EXPECT_EQ(s.Text(12, 1, 64), "C= Cancel remaining copies, W= open window, S= Shut print window");
  EXPECT_EQ(s.Text(13, 1, 15), " End copy # 1  ");
  // The hidden line takes no row, so "red" stands on the first row of the window.
  EXPECT_EQ(s.Text(15, 1, 4), "red ");
  EXPECT_EQ(s.Colour(15, 1), 4);
  EXPECT_EQ(s.Text(16, 1, 12), "Hello world ");
  EXPECT_EQ(s.Colour(16, 1), 1);
  EXPECT_EQ(s.Colour(16, 7), 7);
  EXPECT_EQ(s.ed.screen.Border(), 4);
}

TEST(ColourPrintWindow, TheNinthLineStartsItAfreshAndAShutWindowShowsNothing) {
  std::vector<DocumentLine> document;
  for (int n = 1; n <= 10; ++n) document.push_back({"line " + std::to_string(n)});
  PrintDesk open;
  Session& s = StoppedAtTheEnd(open, document);
  EXPECT_EQ(s.Text(15, 1, 8), "line 9  ");
  EXPECT_EQ(s.Text(16, 1, 8), "line 10 ");
  EXPECT_EQ(s.Text(17, 1, 80), Blanks(80));
  PrintDesk shut;
  shut.s.ed.PrintWindowOpen = false;
  Session& t = StoppedAtTheEnd(shut, document);
  for (int row = 15; row <= 21; ++row) EXPECT_EQ(t.Text(row, 1, 80), Blanks(80)) << row;
}

struct FaultCase {
  const char* what;
  std::vector<DocumentLine> lines;
  int error;
  std::string sent;  // what the printer holds when the job stops
};

// The stream keeps whatever was sent before the failure: a title that does not fit fails after the
// colour codes and before the header, a footer after all its feeds. Page numbers must fit 16
// signed bits, also once the increment is taken off: 32767 - (-1) is 32768, which gives error 6.
TEST(ColourPrintFaults, AnErrorEndsTheJobWithWhatWasSentSoFarAndTheRangeKept) {
  std::string feeds;
  for (int i = 0; i < 61; ++i) feeds += "\n\r";
  const FaultCase cases[] = {
      {"a title two characters wider than the page", {{"~TITLE= " + std::string(82, 'w')}, {"text"}}, 5, Reset + Black + Black},
      {"a title shifted out of the page", {{"~ADJT -100"}, {"text"}}, 5, Reset + Black + Black},
      {"a footer shifted below its range",
       {{"~ADJF -28"}, {"text"}},
       5,
       Reset + Black + Black + "\r" + Green + Blanks(37) + "Report\r" + Blanks(37) + "Report\n\n\n" + Black + Cpi10 +
           "text\r\n" + feeds},
      {"a page number beyond 16 bits", {{"x"}, {"~PAGE 40000"}}, 6,
       Reset + Black + "\r" + Green + Blanks(37) + "Report\r" + Blanks(37) + "Report\n\n\n" + Black + Cpi10 + "x\r\n"},
      {"a page number that overflows with its increment", {{"~INC -1"}, {"~PAGE 32767"}}, 6, Reset + Black},
      {"copies beyond 16 bits", {{"~COPIES=70000"}}, 6, Reset + Black},
  };
  for (const FaultCase& c : cases) {
    PrintDesk desk;
    Session& s = desk.s;
    desk.Document(c.lines);
    // This text stands for an earlier value, to show that a failed job leaves the copies text
    // alone.
    s.ed.CopiesText = "kept";
    s.Press({"F5", "c", "1"});
    EXPECT_EQ(s.ed.MessageNumber, c.error) << c.what;
    EXPECT_EQ(desk.Stream(), c.sent) << c.what;
    EXPECT_EQ(s.ed.BlockEnd, static_cast<int>(c.lines.size())) << c.what;
    EXPECT_EQ(s.ed.CopiesText, "kept") << c.what;
    EXPECT_EQ(s.printers.Opened(1), 1) << c.what;
    s.Press({"Enter"});
    EXPECT_EQ(s.ed.TextLines(1), c.lines[0].text) << c.what;
    EXPECT_EQ(s.CursorRow(), 1) << c.what;
  }
}

TEST(ColourPrintFaults, APrinterThatFailsStopsTheJob) {
  const std::vector<DocumentLine> document = {{"first"}, {"second"}};
  const std::string full = FullStream(document);
  PrintDesk desk;
  Session& s = desk.s;
  desk.Document(document);
  // Index 1 is LPT2:. Option 4 prints on both printers, yet LPT1: stays empty, so a printer that
  // is off line must be found before anything is sent. LPT2: is still off line in the second run,
  // where option 1 does not use it.
  s.printers.offLine[1] = true;
  s.Press({"F5", "c", "4"});
  EXPECT_EQ(s.ed.MessageNumber, 24);
  EXPECT_EQ(desk.Stream(1), "");
  s.printers.bytesUntilFault[0] = 20;
  s.Press({"Enter", "F5", "c", "1"});
  EXPECT_EQ(s.ed.MessageNumber, 27);
  EXPECT_EQ(desk.Stream(1), full.substr(0, 20));
  EXPECT_EQ(s.ed.BlockStart, 1);
  EXPECT_EQ(s.ed.BlockEnd, 2);
}

}  // namespace
