/*
 * Runs the plain listing over small documents and compares what LPT1: receives. One desk with page
 * size 3 serves all the cases, so each round empties the printer and the document, fills in the
 * new lines, and presses F5 and b. The expected streams do not end in a form feed: it parts pages,
 * and the last page gets none.
 */
#include "print/plain_listing.h"

#include "print/print_session.h"

namespace {

const std::string PageEnd = "\f\r\n";

struct ListingCase {
  const char* what;
  std::vector<DocumentLine> lines;
  std::string stream;
};

TEST(PlainListing, SendsTheLinesWithTheirDirectivesTitlesAndSpacing) {
  // This is 132 + 8 characters, so the channel's break leaves a second line of 8; the line of
  // exactly 132 gets no extra break.
  const std::string Long(140, 'x');
  const ListingCase cases[] = {
      {"a full page holds PageSize + 1 lines; later pages begin with the title (here blank) and a blank line",
       {{"one"}, {"two  "}, {"three"}, {"four"}, {"five"}},
       "one\r\ntwo  \r\nthree\r\nfour\r\n" + PageEnd + " \r\n \r\nfive\r\n"},
      {"~TITLE= ends even an empty first page; double spacing counts its blank lines",
       {{"~TITLE= Sales"}, {"alpha"}, {"~DOUBLESPACE"}, {"beta"}, {"~SINGLESPACE"}, {"gamma"}},
       PageEnd + "Sales\r\n \r\n" + "alpha\r\n" + " \r\n \r\n" + "beta\r\n \r\n" + PageEnd + "Sales\r\n \r\n" +
           " \r\n" + "gamma\r\n"},
      {"$P prints as it stands and ends the page; ~p is only a blank line; ~P as a page's first line does not break",
       {{"a $P b"}, {"~p"}, {"~P"}, {"c"}, {"d"}},
       "a $P b\r\n" + PageEnd + " \r\n \r\n" + " \r\n" + " \r\n" + "c\r\n" + PageEnd + " \r\n \r\n" + "d\r\n"},
      {"~P further down breaks after its blank line; any other ~ line is a blank line not counted",
       {{"a"}, {"~P"}, {"~note"}, {"~TITLE="}, {"b"}},
       "a\r\n \r\n" + PageEnd + " \r\n \r\n" + " \r\n" + PageEnd + "\r\n \r\n" + "b\r\n"},
      {"the channel breaks a line longer than 132 characters", {{Long}, {std::string(132, 'y')}},
       std::string(132, 'x') + "\r\n" + std::string(8, 'x') + "\r\n" + std::string(132, 'y') + "\r\n"},
  };
  PrintDesk desk(3);
  Session& s = desk.s;
  for (const ListingCase& c : cases) {
    s.printers.Clear();
    // Document sets only the lines it is given, so without this the sixth line of one case would
    // print after the five of the next.
    s.Call([&] { ClearDocument(s.ed); });
    desk.Document(c.lines);
    s.Press({"F5", "b"});
    EXPECT_EQ(desk.Stream(), c.stream) << c.what;
    EXPECT_EQ(s.ed.BlockStart, 0) << c.what;
    EXPECT_EQ(s.ed.BlockEnd, 0) << c.what;
    EXPECT_EQ(s.printers.Closed(1), 1) << c.what;
  }
  EXPECT_EQ(s.ed.PrintTitle, " ");  // every listing starts with a blank title
}

}  // namespace
