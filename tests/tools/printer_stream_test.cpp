/*
 * Feeds byte streams to InterpretPrinterStream and compares the sheets it returns with a line of
 * text. Describe turns the result into that line, with Figure and InkName writing its numbers and
 * inks, and leaves out whatever is plain, so a case names only what it is about. One test body
 * serves all the cases, which come in four groups: movement of the head, pitches, inks with
 * overprinting, and bytes the printer does not know. Positions are in points, 72 to the inch; the
 * left margin is 18 and the first line of a sheet is 0.
 */
#include "preview/printer_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// A number as short as it reads: 25.2, 18, 17.14.
std::string Figure(double value) {
  char text[32];
  // Four significant digits hide the rounding errors of added steps: 120/7 prints as 17.14, and %g
  // drops zeros at the end, so 18.0 is "18".
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// The names bring their own leading blank, so that black, the default, can add nothing at all.
const char* InkName(Ink ink) {
  switch (ink) {
    case Ink::Red: return " red";
    case Ink::Green: return " green";
    case Ink::Blue: return " blue";
    case Ink::Black: break;
  }
  return "";
}

// "sheet | A 18,0 | B 25.2,0 red x2": each sheet, then each glyph with its cell's left edge and
// line top in points, and what differs from a single strike of 10 cpi black; then the counts.
std::string Describe(const PrintedStream& printed) {
  // A stream that prints nothing gives an empty string, since the separator comes only before a
  // second item and the counts are added only above 0.
  std::string out;
  const auto add = [&out](const std::string& item) { out += (out.empty() ? "" : " | ") + item; };
  for (const PrintedSheet& sheet : printed.sheets) {
    add("sheet");
    for (const PrintedGlyph& glyph : sheet.glyphs) {
      // Visible ASCII stands for itself. Other codes are written as numbers, such as <205>, which
      // keeps the expected lines readable.
      std::string item = glyph.code > ' ' && glyph.code < 127 ? std::string(1, static_cast<char>(glyph.code))
                                                                  : "<" + std::to_string(glyph.code) + ">";
      item += " " + Figure(glyph.x) + "," + Figure(glyph.y);
      // The pitch is the one before doubling: 5 cpi is 10 cpi in double width, so it shows
      // "double" and no pitch.
      if (glyph.pitch != 10) item += " " + Figure(glyph.pitch) + "cpi";
      if (glyph.doubleWidth) item += " double";
      item += InkName(glyph.ink);
      if (glyph.strikes > 1) item += " x" + std::to_string(glyph.strikes);
      if (glyph.underlined) item += " underlined";
      add(item);
    }
  }
  if (printed.unknownBytes > 0) add("unknown " + std::to_string(printed.unknownBytes));
  if (printed.pastCarriage > 0) add("past carriage " + std::to_string(printed.pastCarriage));
  return out;
}

// The zero byte is added as a string of its own because a plain literal would end at it. The case
// that sends it after elite, condensed and double width shows that it ends all three.
const std::string Reset = "\x12\x1bW" + std::string(1, '\0');  // the reset sent before every pitch

struct StreamCase {
  const char* what;
  std::string stream;
  std::string printed;
};

// gtest finds this by its name and argument and uses it to print a parameter. Without it a failure
// would show the raw bytes of the structure.
void PrintTo(const StreamCase& streamCase, std::ostream* out) { *out << streamCase.what; }

class PrinterStreamTest : public testing::TestWithParam<StreamCase> {};

TEST_P(PrinterStreamTest, PrintsWhatThePrinterWould) {
  EXPECT_EQ(Describe(InterpretPrinterStream(GetParam().stream)), GetParam().printed) << GetParam().what;
}

// At 10 cpi a step is 7.2 points and a line feed is 12. In "A \xffB" the B stands three steps from
// the margin, at 18 + 21.6 = 39.6. After 65 feeds B is at 780, on the 66th and last line of the
// 11-inch sheet, so one more feed starts a new one. The 80th letter stands at 18 + 79 × 7.2 =
// 586.8, and the two after it are counted as past the carriage.
INSTANTIATE_TEST_SUITE_P(
    Movement, PrinterStreamTest,
    testing::Values(
        StreamCase{"letters step 1/10 inch from the quarter-inch margin", "AB", "sheet | A 18,0 | B 25.2,0"},
        StreamCase{"blanks move the head and print nothing", "A \xff" "B", "sheet | A 18,0 | B 39.6,0"},
        StreamCase{"CR returns to the margin; the next letter prints over the line", "AB\rC",
                   "sheet | A 18,0 | B 25.2,0 | C 18,0"},
        StreamCase{"LF feeds 1/6 inch and returns the head", "AB\nC\r\n\nD",
                   "sheet | A 18,0 | B 25.2,0 | C 18,12 | D 18,36"},
        StreamCase{"FF puts the next letter at the top left of a new sheet", "A\nB\fC",
                   "sheet | A 18,0 | B 18,12 | sheet | C 18,0"},
        StreamCase{"FF feeds a blank sheet; after the last FF no sheet begins", "\f\fA\r\f\r\n",
                   "sheet | sheet | sheet | A 18,0"},
        StreamCase{"feeds and a bell print nothing", "\r\n\n\x07", ""},
        StreamCase{"the 67th line is the top line of the next sheet", "A" + std::string(65, '\n') + "B\nC",
                   "sheet | A 18,0 | B 18,780 | sheet | C 18,0"},
        StreamCase{"the page header: title twice, three feeds, then text on line 4 at the margin",
                   "\r\x1bm   TI\r   TI\n\n\n\x1b" "b\x1b\x12x\r\n",
                   "sheet | T 39.6,0 green x2 | I 46.8,0 green x2 | x 18,36"},
        StreamCase{"code page 437 characters print as themselves", "\xcd\xdb\x80",
                   "sheet | <205> 18,0 | <219> 25.2,0 | <128> 32.4,0"},
        StreamCase{"80 letters fill the 8-inch carriage; the rest until CR are not printed",
                   std::string(79, ' ') + "ABC\rD", "sheet | A 586.8,0 | D 18,0 | past carriage 2"}));

// The step is 72 divided by the pitch, twice that in double width: 6 points at 12 cpi, 4.2 at
// 17.14 cpi, and 12 for 12 cpi doubled. Elite and condensed together make 20 cpi. A change takes
// effect from where the head stands: B at 25.2 in 12 cpi puts C at 31.2.
INSTANTIATE_TEST_SUITE_P(
    Pitches, PrinterStreamTest,
    testing::Values(
        StreamCase{"5 cpi", Reset + "\x1bW\x01" "AB", "sheet | A 18,0 double | B 32.4,0 double"},
        StreamCase{"6 cpi", Reset + "\x1bW\x01\x1b:AB", "sheet | A 18,0 12cpi double | B 30,0 12cpi double"},
        StreamCase{"8 cpi", Reset + "\x0f\x1bW\x01" "AB", "sheet | A 18,0 17.14cpi double | B 26.4,0 17.14cpi double"},
        StreamCase{"10 cpi", Reset + "\x1b\x12" "AB", "sheet | A 18,0 | B 25.2,0"},
        StreamCase{"12 cpi", Reset + "\x1b:AB", "sheet | A 18,0 12cpi | B 24,0 12cpi"},
        StreamCase{"17 cpi", Reset + "\x1b\x0f" "AB", "sheet | A 18,0 17.14cpi | B 22.2,0 17.14cpi"},
        StreamCase{"the reset ends condensed, elite and double width", "\x1b:\x0f\x1bW\x01" "A" + Reset + "B",
                   "sheet | A 18,0 20cpi double | B 25.2,0"},
        StreamCase{"the pitch changes mid-line where the head stands", "A\x1b:B\x1bW\x01" "C",
                   "sheet | A 18,0 | B 25.2,0 12cpi | C 31.2,0 12cpi double"}));

// Strikes are joined only if letter, place, ink and pitch agree. An underscore that meets a letter
// becomes its underline, in either order, and one over a blank stays a glyph. In "Hello world" the
// w is struck in the first pass and again in the last, so it comes first in the list and has x2,
// at 18 + 6 × 7.2 = 61.2.
INSTANTIATE_TEST_SUITE_P(
    ColoursAndOverprint, PrinterStreamTest,
    testing::Values(
        StreamCase{"each colour sequence selects its ribbon band until the next",
                   "\x1byR\x1bmG\x1b" "cB\x1b" "bK\x1byR", "sheet | R 18,0 red | G 25.2,0 green | B 32.4,0 blue | K 39.6,0 | R 46.8,0 red"},
        StreamCase{"a line struck twice is bold", "\x1byAB\rAB\r\n", "sheet | A 18,0 red x2 | B 25.2,0 red x2"},
        StreamCase{"a second strike in another ink or pitch is a glyph of its own", "A\r\x1byA\r\x1b\x0f" "A",
                   "sheet | A 18,0 | A 18,0 red | A 18,0 17.14cpi red"},
        StreamCase{"\"_\" struck over letters underlines them; over a blank it is itself", "Hi a\r____",
                   "sheet | H 18,0 underlined | i 25.2,0 underlined | a 39.6,0 underlined | _ 32.4,0"},
        StreamCase{"letters struck over \"_\" are underlined", "__ \rab_", "sheet | a 18,0 underlined | b 25.2,0 underlined | _ 32.4,0"},
        StreamCase{"the passes of \"Hello world\", a blue word and a white one",
                   "\x1b" "b      w\r\x1b" "bHello\r_____\r\x1b" "b      world\r\n",
                   "sheet | w 61.2,0 x2 | H 18,0 underlined | e 25.2,0 underlined | l 32.4,0 underlined | "
                   "l 39.6,0 underlined | o 46.8,0 underlined | o 68.4,0 | r 75.6,0 | l 82.8,0 | d 90,0"},
        StreamCase{"overprinting starts afresh on a new sheet", "A\fA", "sheet | A 18,0 | sheet | A 18,0"}));

// The length 4 keeps the zero byte in the first string; with 0x1f added, four bytes are unknown
// and only A prints. A sequence counts with all its bytes, 3 for ESC W 5, and one cut off by the
// end of the stream with those that are there.
INSTANTIATE_TEST_SUITE_P(
    UnknownBytes, PrinterStreamTest,
    testing::Values(
        StreamCase{"control characters and DEL are skipped", std::string("\x01" "A\x7f\x00", 4) + "\x1f",
                   "sheet | A 18,0 | unknown 4"},
        StreamCase{"an unknown ESC sequence takes its command byte with it", "\x1bZB", "sheet | B 18,0 | unknown 2"},
        StreamCase{"double width takes only 0 or 1", "\x1bW\x05" "C", "sheet | C 18,0 | unknown 3"},
        StreamCase{"an ESC at the end of the stream", "A\x1b", "sheet | A 18,0 | unknown 1"},
        StreamCase{"ESC W at the end of the stream", "A\x1bW", "sheet | A 18,0 | unknown 2"}));

}  // namespace
