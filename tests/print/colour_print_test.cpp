/*
 * Prints whole documents in colour through the F5 menu and compares what reaches LPT1: to LPT3:
 * byte for byte. Each case boots a desk with its page size, fills in the document, presses the
 * print option and reads the streams; two helpers build the repeated parts of the expected bytes.
 * A second test counts line feeds instead, to prove that the footer lands on the same line
 * whatever the spacing or page break.
 */
#include "print/print_job.h"

#include <array>

#include "print/print_session.h"
#include "print/printer_bytes.h"

namespace {

using namespace Bytes;

// Parentheses matter here: with braces the two arguments would become a string of two characters.
// A document line ___ prints as this rule of 65.
const std::string Rule(65, static_cast<char>(205));

// The header of a page: the title after `indent` blanks, struck twice, then the text's colour and pitch.
std::string Header(const std::string& title, int indent, const std::string& colour = Black,
                   const std::string& pitch = Cpi10) {
  // The indent centres the title on the line: Report has 6 characters, and (80 - 6) / 2 gives 37.
  // At 12 characters per inch the line counts 96, so a title of 10 stands after (96 - 10) / 2 = 43
  // blanks.
  const std::string line = Blanks(indent) + title;
  return "\r" + Green + line + "\r" + line + "\n\n\n" + colour + pitch;
}

// The feeds to the foot of the page, the footer and the form feed.
std::string Footer(int feeds, const std::string& label, const std::string& number) {
  // The number of feeds passed in is PageSize + 2 less the lines already used, with 0 as the
  // least. With 60 and one line that is 61; with 3 and two triple-spaced lines, 5 - 6, it is 0.
  std::string bytes;
  for (int i = 0; i < feeds; ++i) bytes += "\n\r";
  return bytes + Blanks(24) + " ___ " + label + number + "___\r\f";
}

struct PrintCase {
  const char* what;
  int pageSize;
  const char* option;
  std::vector<DocumentLine> lines;
  // Index 0 is LPT1:, so printer n is compared with streams[n - 1]. An empty string means that
  // nothing may reach that printer.
  std::array<std::string, 3> streams;
};

// Each document line sends its colour code even when the line itself stays hidden, so four
// directives before l1 put five Black codes ahead of the header. A page ends once its line count
// exceeds PageSize: size 3 takes four single-spaced lines, or two double-spaced ones.
TEST(ColourPrintStreams, MatchByteForByte) {
  const std::string once = Reset + Black + Black + Header("Report", 37) + "x\r\n" + Footer(61, "1.", " 1");
  const PrintCase cases[] = {
      {"uniform lines in their printer colours, bright ones struck twice, ~ lines hidden unless light red",
       60, "1",
       {{"red", Uniform(4)}, {"bright green", Uniform(10)}, {"white", Uniform(7)}, {"blue", Uniform(1)},
        {"  ", Uniform(3)}, {"bright white", Uniform(15)}, {"~light red", Uniform(12)}, {"~hidden", Uniform(4)}},
       {Reset + Red + Header("Report", 37, Red) + "red\r\n" + Green + "bright green\rbright green\r\n" + Black +
            "white\r\n" + Black + "blue\r\n" + Blue + "\r\n" + Black + "bright white\rbright white\r\n" + Red +
            "light red\rlight red\r\n" + Red + Footer(55, "1.", " 1")}},
      {"title, section, increment and page number over two pages", 3, "1",
       {{"~TITLE= Hi"}, {"~SEC      B."}, {"~INC 2"}, {"~PAG  5"}, {"l1"}, {"l2"}, {"l3"}, {"l4"}, {"l5"}},
       {Reset + Black + Black + Black + Black + Black + Header("Hi", 39) + "l1\r\n" + Black + "l2\r\n" + Black +
            "l3\r\n" + Black + "l4\r\n" + Footer(1, "B.", " 5") + Header("Hi", 39) + Black + "l5\r\n" +
            Footer(4, "B.", " 7")}},
      {"a title beginning with -: later pages are parted by CR FF alone", 1, "1",
       {{"~TITLE= -x"}, {"a"}, {"b"}, {"c"}},
       {Reset + Black + Black + Header("-x", 39) + "a\r\n" + Black + "b\r\n" + "\r\f" + Black + "c\r\n" +
            Footer(2, "1.", " 2")}},
      {"a section label beginning with -: no footer, the numbers go on", 1, "1",
       {{"~SEC      -"}, {"a"}, {"b"}, {"~SEC      X."}, {"c"}},
       {Reset + Black + Black + Header("Report", 37) + "a\r\n" + Black + "b\r\n" + "\r\f" + Header("Report", 37) +
            Black + Black + "c\r\n" + Footer(2, "X.", " 2")}},
      {"pitch keywords: the first centred title fixes the width; a light red pitch line stays hidden", 60, "1",
       {{"~12CPI"}, {"~TITLE= 0123456789"}, {"text"}, {"~10CPI", Uniform(12)}, {"P"}, {"~5CPI"}, {"more"}},
       {Reset + Black + Reset + Cpi12 + Black + Black + Header("0123456789", 43, Black, Cpi12) + "text\r\n" + Red +
            Reset + Cpi10 + Footer(61, "1.", " 1") + Header("0123456789", 43, Red) + Black + "P\r\n" + Black +
            Reset + Cpi5 + Black + "more\r\n" + Footer(60, "1.", " 2")}},
      {"triple spacing overshoots the page end: no feed before the footer", 3, "1",
       {{"~TRIPLESPACE"}, {"a"}, {"b"}, {"c"}},
       {Reset + Black + Black + Header("Report", 37) + "a\r\n\n\n" + Black + "b\r\n\n\n" + Footer(0, "1.", " 1") +
            Header("Report", 37) + Black + "c\r\n\n\n" + Footer(2, "1.", " 2")}},
      {"double spacing counts its extra line", 3, "1",
       {{"~DOUBLESPACE"}, {"a"}, {"b"}, {"c"}},
       {Reset + Black + Black + Header("Report", 37) + "a\r\n\n" + Black + "b\r\n\n" + Footer(1, "1.", " 1") +
            Header("Report", 37) + Black + "c\r\n\n" + Footer(3, "1.", " 2")}},
      {"a word in blue and a word in white through the colour passes", 60, "1",
       {{"Hello world", PerCharacter({1, 1, 1, 1, 1, 7, 7, 7, 7, 7, 7})}},
       {Reset + Black + Header("Report", 37) + Black + Blanks(6) + "w\r" + Black + "Hello\r_____      \r" + Black +
            "      world\r\n" + Footer(61, "1.", " 1")}},
      {"keywords without ~ print too; R and a hidden rule print nothing; $P twice breaks once", 60, "1",
       {{"TITLE= Plain"}, {"R"}, {"~___"}, {"___"}, {"x $P y $P"}},
       {Reset + Black + Header("Plain", 37) + "TITLE= Plain\r\n" + Black + Black + Black + Rule + "\r\n" +
            Footer(60, "1.", " 1") + Header("Plain", 37) + Black + "x    y $P\r\n" + Footer(61, "1.", " 2")}},
      {"three copies on LPT1: and LPT2: take two passes of two, with nine BEL between", 60, "4",
       {{"~COPIES=3"}, {"x"}},
       {once + std::string(9, '\a') + once, once + std::string(9, '\a') + once, ""}},
      {"two copies on all three printers take one pass", 60, "5", {{"~COPIES=2"}, {"x"}}, {once, once, once}},
      {"option 3 prints on LPT3: alone", 60, "3", {{"~COPIES=1"}, {"x"}}, {"", "", once}},
      {"option 6 prints once on LPT1:, whatever the copies text reads", 60, "6", {{"~COPIES=none"}, {"x"}},
       {once, "", ""}},
  };
  for (const PrintCase& c : cases) {
    PrintDesk desk(c.pageSize);
    desk.Document(c.lines);
    desk.s.Press({"F5", "c", c.option});
    for (int printer = 1; printer <= 3; ++printer)
      EXPECT_EQ(desk.Stream(printer), c.streams[printer - 1]) << c.what << ", LPT" << printer;
    // A job that runs to its end leaves the copies text at 0 and the marks cleared, whatever the
    // document or option said.
    EXPECT_EQ(desk.s.ed.CopiesText, "0") << c.what;
    EXPECT_EQ(desk.s.ed.BlockEnd, 0) << c.what;
    EXPECT_EQ(desk.s.ed.MessageNumber, 0) << c.what;
  }
}

// The footer stands on line PageSize + 6 of every page, counting the title line as line 1.
TEST(ColourPrintPages, TheFooterStandsOnLinePageSizePlusSix) {
  // At page size 4 each of these gives two pages, by way of a full page, a $P, and double and
  // triple spacing.
  const std::vector<std::vector<DocumentLine>> documents = {
      {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}},
      {{"1"}, {"2"}, {"3 $P"}, {"4"}},
      {{"~DOUBLESPACE"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}},
      {{"~TRIPLESPACE"}, {"1"}, {"2"}, {"3"}},  // PageLines reaches PageSize + 2
  };
  for (const auto& document : documents) {
    PrintDesk desk(4);
    desk.Document(document);
    desk.s.Press({"F5", "c", "1"});
    const std::string& stream = desk.Stream();
    int line = 1;
    std::vector<int> footerLines;
    for (std::size_t i = 0; i < stream.size(); ++i) {
      if (stream[i] == '\n') ++line;
      if (stream.compare(i, 5, " ___ ") == 0) footerLines.push_back(line);
      if (stream[i] == '\f') line = 1;
    }
    for (int footer : footerLines) EXPECT_EQ(footer, 4 + 6) << document[0].text;
    // Without this count the loop above would pass even if no footer had been found.
    EXPECT_EQ(footerLines.size(), 2u) << document[0].text;
  }
}

}  // namespace
