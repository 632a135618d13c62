// The import of ANSI art: which sequences become colours and places, what is counted as lost,
// and the pair that `--to ansi` turns back into the same colours.
#include "convert/ansi_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/host_file.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

// Feeds small pieces of ANSI art to ImportAnsi and compares the lines, colour strings and loss
// counts with tables of expected results. The last two tests go through qbconvert instead: they
// write the art to a temporary folder, run the program there and compare the text file with its
// .AT4 colour file. A line's colours are one byte per character, or a single byte of 100 plus the
// colour when the line has one colour. Colour numbers are the PC's, so ANSI red (31) is 4 and ANSI
// blue (34) is 1.
struct AnsiCase {
  const char* what;
  std::string ansi;
  // An empty colours list means the row does not check colours, so a row that leaves it empty
  // still passes whatever colours come back.
  std::vector<std::string> lines, colours;
  int backgrounds = 0, pastTheEdge = 0, others = 0;
};

// Builds the form with one colour byte per character. Appending char by char keeps a colour 0,
// which would end a string made from a literal.
std::string Bytes(std::initializer_list<int> colours) {
  std::string bytes;
  for (int colour : colours) bytes += static_cast<char>(colour);
  return bytes;
}
// A line whose characters share one colour is stored as that line colour.
std::string Uniform(int colour) { return std::string(1, static_cast<char>(100 + colour)); }

TEST(AnsiImport, KeepsTheColoursAndPlacesOfTheArt) {
  const std::string block = "\xDB";
  // Blink adds 16 and bright adds 8: "1;5;36" is cyan 3 + 8 + 16 = 27. At the edge, 78 characters
  // leave the cursor in column 79; five forward would reach 84, so it stops at 80 and 4 cells are
  // counted. The literal before "Dc" is split because D and c are hex digits and would otherwise
  // be taken into the \x1b escape.
  const AnsiCase cases[] = {
      {"plain text is white", "ab\r\n", {"ab"}, {Uniform(7)}},
      {"a line of one colour is that line colour, blinking too", "\x1b[31m___\r\n\x1b[5mab\x1b[0m\r\n",
       {"___", "ab"}, {Uniform(4), Uniform(20)}},
      {"the 8 colours, bright by 1 or by 90-97", "\x1b[34ma\x1b[1mb\x1b[22mc\x1b[93md\x1b[39me",
       {"abcde"}, {Bytes({1, 9, 1, 14, 7})}},
      {"blink by 5 or 6, off by 25; 0 and the empty SGR reset", "\x1b[5;31ma\x1b[25mb\x1b[6mc\x1b[0md\x1b[1;5;36me\x1b[mf",
       {"abcdef"}, {Bytes({20, 4, 20, 7, 27, 7})}},
      {"cursor-forward leaves blanks; CR writes over the line", "a\x1b[3Cb\rX\n\x1b[Cc",
       {"X   b", " c"}, {Uniform(7), Uniform(7)}},
      {"column 81 starts the next line, and a CR LF there adds none", std::string(80, 'x') + "y\r\n" + std::string(80, 'z') + "\r\nw",
       {std::string(80, 'x'), "y", std::string(80, 'z'), "w"}, {}},
      {"an empty line is the blank line", "a\r\n\r\nb", {"a", " ", "b"}, {Uniform(7), Uniform(7), Uniform(7)}},
      {"code page 437 bytes stay as they are", block + block + "\xB0\r\n", {block + block + "\xB0"}, {Uniform(7)}},
      {"UTF-8 is read as UTF-8", "\xE2\x96\x88\xE2\x96\x91", {block + "\xB0"}, {Uniform(7)}},
      {"the text ends at byte 26 (the SAUCE record follows)", "a\x1aSAUCE00 junk", {"a"}, {Uniform(7)}},
      {"background colours are counted, not kept", "\x1b[44ma\x1b[49mb\x1b[0;104mc", {"abc"}, {Uniform(7)}, 2},
      {"cursor-forward stops at column 80, the rest counted", std::string(78, 'x') + "\x1b[5Cy", {std::string(78, 'x') + " y"}, {}, 0, 4},
      {"other sequences are counted", "\x1b[6n\x1b[?7ha\x1b[7mb\x1b" "Dc\x1b[", {"abc"}, {Uniform(7)}, 0, 0, 5},
  };
  for (const AnsiCase& c : cases) {
    const ImportedAnsi imported = ImportAnsi(c.ansi);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    if (!c.colours.empty()) {
      EXPECT_EQ(imported.colours, c.colours) << c.what;
    }
    // The loop below indexes colours by line number, so a shorter list must stop the test here,
    // before it is read past its end.
    ASSERT_EQ(imported.colours.size(), imported.lines.size()) << c.what;
    for (std::size_t i = 0; i < imported.lines.size(); ++i) {
      // The cast matters for blinking colours: 100 + 31 is 131, which is negative in a signed char
      // and would fail the test against 100.
      const bool uniform = imported.colours[i].size() == 1 && static_cast<unsigned char>(imported.colours[i][0]) >= 100;
      // A colour string in the form of one byte per character must be as long as its line,
      // otherwise colours and characters would no longer line up.
      EXPECT_TRUE(uniform || imported.colours[i].size() == imported.lines[i].size()) << c.what;
    }
    EXPECT_EQ(imported.backgrounds, c.backgrounds) << c.what;
    EXPECT_EQ(imported.pastTheEdge, static_cast<std::size_t>(c.pastTheEdge)) << c.what;
    EXPECT_EQ(imported.otherSequences, c.others) << c.what;
  }
}

// Has no colours or background count, since these rows are about where characters land.
struct CursorCase {
  const char* what;
  std::string ansi;
  std::vector<std::string> lines;
  int pastTheEdge = 0;
};

TEST(AnsiImport, FollowsTheCursorAsATerminalDoes) {
  // Trace of "up and back": after "abcdef" the cursor is in column 7, three back is column 4,
  // where X replaces d. "12345" leaves it in column 6 of row 2; up keeps the column, two back is
  // column 4 again, and Y replaces X. After 80 characters the cursor counts as standing in column
  // 80, so one back is column 79 and Y lands before the last x.
  const CursorCase cases[] = {
      {"to a place, saved and restored; rows never written are blank lines", "Top\x1b[5;10Hx\x1b[s\x1b[10;1Hy\x1b[uz\r\n",
       {"Top", " ", " ", " ", "         xz", " ", " ", " ", " ", "y"}},
      {"up and back, over what is there", "abcdef\x1b[3DX\r\n12345\x1b[A\x1b[2DY", {"abcYef", "12345"}},
      {"up stops at the top and back at column 1, and neither is counted", "ab\x1b[5A\x1b[255Dc", {"cb"}},
      {"down, in the same column", "a\x1b[2Bb", {"a", " ", " b"}},
      {"H alone is home, f is H, an empty row is row 1", "abc\r\nd\x1b[HX\x1b[2;2fY\x1b[;3HZ", {"XbZ", "dY"}},
      {"a place past column 80 is column 80, the rest counted", "\x1b[1;85Hz", {std::string(79, ' ') + "z"}, 5},
      {"clearing the screen starts the canvas again", "old\r\nrows\r\n\x1b[2Jnew", {"new"}},
      {"clearing to the end of the line", "overwrite me\x1b[6D\x1b[KXX\r\nkeep\x1b[K", {"overwrXX", "keep"}},
      {"after the 80th column a move starts from the last", std::string(80, 'x') + "\x1b[DY", {std::string(78, 'x') + "Yx"}},
  };
  for (const CursorCase& c : cases) {
    const ImportedAnsi imported = ImportAnsi(c.ansi);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    // Moves stopped at the top or at column 1 expect 0 here; a place beyond column 80 does count,
    // as 85 - 80 = 5.
    EXPECT_EQ(imported.pastTheEdge, static_cast<std::size_t>(c.pastTheEdge)) << c.what;
    // Shows that the cursor and clearing sequences in the table are recognised, not merely skipped
    // and counted.
    EXPECT_EQ(imported.otherSequences, 0) << c.what;
  }
}

// The glyphs of codes 1 to 31 and 127, as the art's code page 437 bytes and as their Unicode
// characters in UTF-8; only the codes that act in an ANSI stream are left out of the bytes.
TEST(AnsiImport, KeepsEveryGlyph) {
  std::string codes;
  // Code 0 is left out because it becomes a blank; the last import of this test covers it.
  for (int code = 1; code < 32; ++code)
    if (code != 9 && code != 10 && code != 13 && code != 26 && code != 27) codes += static_cast<char>(code);
  codes += '\x7f';
  const ImportedAnsi bytes = ImportAnsi("\xB0" + codes + "\r\n");  // byte 176: not UTF-8, so code page 437
  EXPECT_EQ(bytes.lines, std::vector<std::string>{"\xB0" + codes});
  EXPECT_EQ(bytes.replaced, 0);

  const std::string utf8 = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂";
  std::string glyphs;
  // Codes 9 and 27 are expected here although the byte test skips them: as the characters ○ and ←
  // they arrive without acting as a tab or an escape, and can be stored as those bytes. Codes 10,
  // 13 and 26 become "?", which gives the 3 replacements.
  for (int code = 1; code < 32; ++code) glyphs += static_cast<char>(code == 10 || code == 13 || code == 26 ? '?' : code);
  glyphs += '\x7f';
  const ImportedAnsi characters = ImportAnsi("\xEF\xBB\xBF" + utf8 + "\r\n");  // after a byte order mark
  EXPECT_EQ(characters.lines, std::vector<std::string>{glyphs});
  EXPECT_EQ(characters.replaced, 3) << "◙ ♪ → would end the line or the file they stand in";

  // The zero byte is appended as a char because inside the literal it would end the string. It
  // becomes the blank in "a b?" and is not counted as replaced, so the count of 1 belongs to the
  // euro sign.
  const ImportedAnsi others = ImportAnsi(std::string("\x1b[1;31m\x03\r\na") + '\0' + "b€\r\n");  // ASCII is UTF-8 too
  EXPECT_EQ(others.lines, (std::vector<std::string>{"\x03", "a b?"}));
  EXPECT_EQ(others.colours[0], Uniform(12));
  EXPECT_EQ(others.replaced, 1) << "€";
}

// Here blocks counts the blanks turned into full blocks, and backgrounds the coloured backgrounds
// that were dropped.
struct BackgroundCase {
  const char* what;
  std::string ansi;
  std::vector<std::string> lines, colours;
  int blocks = 0, backgrounds = 0;
};

TEST(AnsiImport, GivesBackgroundsTheBestThePairCan) {
  // The length 7 in the row of bytes 0 and 255 is the five bytes of the sequence plus those two;
  // without it the string would end at the zero. In the "drawn over" row, A and a blank on red are
  // replaced by BC before the end, so both counts stay 0: they follow the cells that remain, not
  // the characters as they were written.
  const BackgroundCase cases[] = {
      {"a blank on a background is a full block of its colour", "\x1b[44m  \x1b[0mA\x1b[1;31;104m \r\n",
       {"\xDB\xDB" "A\xDB"}, {Bytes({1, 1, 7, 9})}, 3},
      {"bytes 0 and 255 are blanks too", std::string("\x1b[42m\0\xFF", 7), {"\xDB\xDB"}, {Uniform(2)}, 2},
      {"a character on a background keeps its own colour, the background is counted", "\x1b[30;47mB", {"B"}, {Uniform(0)}, 0, 1},
      {"a black background is no loss", "\x1b[40mA\x1b[0;40m \x1b[49mb", {"A b"}, {Uniform(7)}},
      {"a full block hides its background", "\x1b[31;44m\xDB", {"\xDB"}, {Uniform(4)}},
      {"what is drawn over is not counted", "\x1b[41mA \r\x1b[0mBC", {"BC"}, {Uniform(7)}},
      {"without iCE colours blink is blink", "\x1b[5;33;44m \x1b[25mA", {"\xDB" "A"}, {Bytes({1, 6})}, 1, 1},
  };
  for (const BackgroundCase& c : cases) {
    const ImportedAnsi imported = ImportAnsi(c.ansi);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    EXPECT_EQ(imported.colours, c.colours) << c.what;
    EXPECT_EQ(imported.blocks, c.blocks) << c.what;
    EXPECT_EQ(imported.backgrounds, c.backgrounds) << c.what;
  }
}

// A SAUCE record as the art tools write it: the fields at their places, padded with blanks.
std::string SauceOf(const std::string& title, const std::string& author, int width, int flags, int commentLines = 0) {
  // The pieces add up to 128 bytes, and the fields are found by position, so a change in one
  // length moves the rest. The title may have at most 35 characters and the author 20: a longer
  // one makes the unsigned subtraction wrap round to a huge padding length.
  std::string record = "SAUCE00" + title + std::string(35 - title.size(), ' ') + author + std::string(20 - author.size(), ' ');
  record += std::string(20, ' ') + "19960401" + std::string(4, '\0');
  record += "\x01\x01";  // character data, ANSI
  // The width is stored low byte first, so 160 is the bytes A0 00. The braces append chars one by
  // one, which keeps the zeros.
  record += {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8), 25, 0, 0, 0, 0, 0};
  // The count of comment lines comes before the flags; flag value 1 is the one that turns iCE
  // colours on.
  record += {static_cast<char>(commentLines), static_cast<char>(flags)};
  record += "IBM VGA" + std::string(15, '\0');
  return record;
}

struct SauceCase {
  const char* what;
  std::string file;
  std::vector<std::string> lines, colours = {};
  int pastColumn80 = 0;
};

TEST(AnsiImport, ReadsTheSauceRecordAndNeverImportsIt) {
  // A blinking red A after a blank, both on blue. Read as blink, the blank is a block of colour 1
  // and the A is 4 + 16 = 20. Read as iCE colours, blink brightens the background instead, so the
  // block is 1 + 8 = 9 and the A stays 4.
  const std::string art = "\x1b[0;5;31;44m A\x1b[0m\r\n";
  // Two comment lines of 64 characters, which must agree with the 2 passed to SauceOf in the rows
  // that use them.
  const std::string comments = "COMNT" + std::string(64, 'c') + std::string(64, 'd');
  const std::vector<std::string> blink = {Bytes({1, 20})}, ice = {Bytes({9, 4})};
  // The record's width decides where lines wrap: 41 characters at width 40 make two lines. At
  // width 160 a line of 100 does not wrap, and its last 20 characters are cut and counted in
  // pastColumn80.
  const SauceCase cases[] = {
      {"after a byte 26", art + "\x1a" + SauceOf("Dragon", "Joe", 80, 0), {"\xDB" "A"}, blink},
      {"without a byte 26", art + SauceOf("Dragon", "Joe", 80, 0), {"\xDB" "A"}, blink},
      {"after a comment block and a byte 26", art + "\x1a" + comments + SauceOf("Dragon", "Joe", 80, 0, 2), {"\xDB" "A"}, blink},
      {"after a comment block alone", art + comments + SauceOf("Dragon", "Joe", 80, 0, 2), {"\xDB" "A"}, blink},
      {"iCE colours: blink is a bright background", art + SauceOf("Dragon", "Joe", 80, 1), {"\xDB" "A"}, ice},
      {"40 columns wrap at 40", std::string(41, 'x') + SauceOf("Dragon", "Joe", 40, 0), {std::string(40, 'x'), "x"}},
      {"160 columns are cut at 80", std::string(100, 'x') + "\r\ny" + SauceOf("Dragon", "Joe", 160, 0),
       {std::string(80, 'x'), "y"}, {}, 20},
  };
  for (const SauceCase& c : cases) {
    const ImportedAnsi imported = ImportAnsi(c.file);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    if (!c.colours.empty()) {
      EXPECT_EQ(imported.colours, c.colours) << c.what;
    }
    EXPECT_EQ(imported.pastColumn80, c.pastColumn80) << c.what;
    EXPECT_EQ(imported.otherSequences, 0) << c.what;
    // The record is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(imported.sauce) << c.what;
    EXPECT_EQ(imported.sauce->title, "Dragon") << c.what;
    EXPECT_EQ(imported.sauce->author, "Joe") << c.what;
  }
  // The 7 + 121 bytes are as long as a real record, so length alone cannot be why it is turned
  // down.
  EXPECT_FALSE(ImportAnsi(art + "SAUCE01" + std::string(121, ' ')).sauce) << "only SAUCE00 is a record";
}

// The report is the whole of standard error, so an empty one demands that qbconvert says nothing.
struct ReportCase {
  const char* what;
  std::string file, text, colours, report;
};

// The made files of what art lost before, through qbconvert: the pair it writes, and the
// counts on standard error.
TEST(AnsiImport, QbconvertWritesThePairAndCountsWhatItLoses) {
  const ReportCase cases[] = {
      {"a glyph below 32", "\x1b[1;31m\x03\r\n", "\x03\r\n\x1a", "p\r\n\x1a", ""},
      {"cursor moves", "Top\x1b[5;10Hx\x1b[s\x1b[10;1Hy\x1b[uz\r\n",
       "Top\r\n \r\n \r\n \r\n         xz\r\n \r\n \r\n \r\n \r\ny\r\n\x1a", "k\r\nk\r\nk\r\nk\r\nk\r\nk\r\nk\r\nk\r\nk\r\nk\r\n\x1a", ""},
      {"backgrounds, black ones not counted", "\x1b[40mA\x1b[44m  \x1b[41mB\x1b[0m\r\n", "A\xDB\xDB" "B\r\n\x1a",
       "\x07\x01\x01\x07\r\n\x1a",
       "qbconvert: warning: 2 blanks on a coloured background made full blocks of that colour\n"
       "qbconvert: warning: not kept: the background colour of 1 character\n"},
      {"a SAUCE record without its byte 26", "Hi\r\n" + SauceOf("Dragon", "Joe", 80, 1), "Hi\r\n\x1a", "k\r\n\x1a",
       "qbconvert: SAUCE: title \"Dragon\", author \"Joe\", 80 columns, iCE colours (blink is a bright background)\n"},
      {"what a pair cannot hold", "\x1b[38;5;1mab\xE2\x97\x99\xE2\x82\xAC\x1b[90C\x1b[7m", "ab??\r\n\x1a", "k\r\n\x1a",
       "qbconvert: warning: not kept: cursor moves 15 cells past the edge, 2 characters without a code page 437 glyph "
       "(made \"?\"), 2 other escape sequences\n"},
  };
  const std::string qbconvert = Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/qbconvert");
  for (const ReportCase& c : cases) {
    // A new folder for each row, so ART from the row before is not there to be overwritten.
    const TemporaryFolder folder("quillbright-ansi");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before qbconvert opens it.
    std::ofstream(folder / "art.ans", std::ios::binary) << c.file;
    const CommandRun done = RunCommand("cd " + Quoted(folder.Path().string()) + " && " + qbconvert + " art.ans --from ansi --to pair ART");
    EXPECT_EQ(done.status, 0) << c.what;
    EXPECT_EQ(done.err, c.report) << c.what;
    EXPECT_EQ(ReadHostFile(folder / "ART"), c.text) << c.what;
    EXPECT_EQ(ReadHostFile(folder / "ART.AT4"), c.colours) << c.what;
  }
}

// Art in every colour and blink through qbconvert: the pair's --to ansi, imported again, is
// the same pair.
TEST(AnsiImport, ThePairsAnsiReadsBackAsTheSamePair) {
  const TemporaryFolder folder("quillbright-ansi");
  std::string art;
  for (int colour = 0; colour < 32; ++colour) {
    // ANSI and PC numbers have the red and blue bits swapped, so 1 and 4 change places, as do 3
    // and 6. Colour 25 (16 + 8 + 1) is therefore written as 0;1;5;34. The leading 0 clears the
    // bright and blink of the colour before.
    const int pc = colour % 8;
    art += "\x1b[0;" + std::string(colour & 8 ? "1;" : "") + std::string(colour & 16 ? "5;" : "") +
           std::to_string(30 + (pc == 1 ? 4 : pc == 4 ? 1 : pc == 3 ? 6 : pc == 6 ? 3 : pc)) + "m\xDB\xDB";
    // Eight colours to a row keep the rows from being of one colour, so the colour file holds a
    // byte for each block.
    if (colour % 8 == 7) art += "\r\n";
  }
  std::ofstream(folder / "ART.ANS", std::ios::binary) << art << "\x1a";
  const std::string qbconvert = Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/qbconvert");
  const auto run = [&](const std::string& arguments) {
    const CommandRun done = RunCommand("cd " + Quoted(folder.Path().string()) + " && " + qbconvert + " " + arguments);
    EXPECT_EQ(done.status, 0) << arguments << ": " << done.err;
  };
  // The three runs depend on their order, as each reads what the one before wrote.
  run("ART.ANS --from ansi --to pair ONE");
  run("ONE --to ansi -o one.ans");
  run("one.ans --from ansi --to pair TWO");
  EXPECT_EQ(ReadHostFile(folder / "ONE"), ReadHostFile(folder / "TWO"));
  EXPECT_EQ(ReadHostFile(folder / "ONE.AT4"), ReadHostFile(folder / "TWO.AT4"));
  // Equal pairs would not reveal a colour already lost in the first import, so ONE is also
  // searched for some colours itself. Two blocks were drawn in each, hence two equal bytes in a
  // row.
  const std::string colours = ReadHostFile(folder / "ONE.AT4");
  for (int colour : {1, 4, 9, 15, 16, 31}) EXPECT_NE(colours.find(std::string(2, static_cast<char>(colour))), std::string::npos) << colour;
}

}  // namespace
