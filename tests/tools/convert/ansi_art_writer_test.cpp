// ANSI art for the art tools: what each line becomes, the SAUCE record after it, and a pair
// that comes back from its art unchanged.
#include "convert/ansi_art_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/host_file.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

// The record has a fixed size and stands last, so the helpers below find it by counting back from
// the end.
constexpr std::size_t SauceSize = 128;

// One byte for each character of a line: Colours({1, 3, 1}) colours "a b" with 1, 3 and 1.
std::string Colours(std::initializer_list<int> colours) {
  std::string bytes;
  for (int colour : colours) bytes += static_cast<char>(colour);
  return bytes;
}
ColouredLine Line(const std::string& text, int colour) { return {text, std::string(text.size(), static_cast<char>(colour))}; }

// The art before its byte 26 and the record.
std::string ArtOf(const std::string& bytes) { return bytes.substr(0, bytes.size() - SauceSize - 1); }
// Counts from 0 within the record. The cast keeps bytes above 127 from turning negative before
// they are shifted and joined.
unsigned RecordByte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[bytes.size() - SauceSize + at]); }

struct ArtCase {
  const char* what;
  std::vector<ColouredLine> lines;
  std::string art;
  int replaced = 0;
};

TEST(AnsiArtWriter, WritesEachLineAsTheArtToolsReadIt) {
  // In a colour number 1 is blue, 2 green and 4 red, while ANSI has red as 1 and blue as 4, so the
  // digits are swapped: 12 is 8 + 4, bold red, "1;31"; 28 is 16 + 8 + 4, "1;5;31". A line of 80
  // columns wraps by itself, so a line end alone after it could be taken as its own; the empty
  // line that follows is therefore written as a blank and a line end.
  const ArtCase cases[] = {
      {"CR LF ends a line, bright is bold", {Line("Hi", 12), Line("ok", 2)}, "\x1b[0;1;31mHi\r\n\x1b[0;32mok\r\n\x1b[0m"},
      {"nothing after the last visible cell; a blank line is its line end", {Line("ab  ", 7), Line(" ", 4), {}},
       "\x1b[0;37mab\r\n\r\n\r\n\x1b[0m"},
      {"blanks inside a line keep their colours", {{"a b", Colours({1, 3, 1})}}, "\x1b[0;34ma\x1b[0;36m \x1b[0;34mb\r\n\x1b[0m"},
      {"blinking is blink", {{"ab", Colours({20, 28})}}, "\x1b[0;5;31ma\x1b[0;1;5;31mb\r\n\x1b[0m"},
      {"a full block is a blank on a background of its colour", {{"\xDB\xDB" "a", Colours({1, 1, 7})}},
       "\x1b[0;37;44m  \x1b[0;37ma\r\n\x1b[0m"},
      {"a black full block stays a block", {Line("\xDB", 0)}, "\x1b[0;30m\xDB\r\n\x1b[0m"},
      {"a line of 80 columns needs no line end; an empty line after it is one blank",
       {Line(std::string(80, 'x'), 7), Line(" ", 7), Line(std::string(80, 'y'), 7), Line("z", 7)},
       "\x1b[0;37m" + std::string(80, 'x') + " \r\n" + std::string(80, 'y') + "z\r\n\x1b[0m"},
      {"the glyphs of tab and ESC cannot be written", {Line("\x01\x09\x1b\x7f", 7)}, "\x1b[0;37m\x01??\x7f\r\n\x1b[0m", 2},
  };
  for (const ArtCase& c : cases) {
    const AnsiArt art = AnsiArtOf(c.lines, "T", "20270103");
    EXPECT_EQ(ArtOf(art.bytes), c.art) << c.what;
    // ArtOf cuts this byte off unseen, so it needs a check of its own.
    EXPECT_EQ(art.bytes[art.bytes.size() - SauceSize - 1], '\x1a') << c.what;
    EXPECT_EQ(art.replaced, c.replaced) << c.what;
  }
}

TEST(AnsiArtWriter, UsesBrightBackgroundsOnlyWhereNothingBlinks) {
  // Colour 9 is bright blue. A bright background can only be written with the blink code, so
  // "5;37;44" is right only while nothing in the art really blinks.
  const AnsiArt ice = AnsiArtOf({{"\xDB\xDB", Colours({9, 4})}}, "T", "20270103");
  EXPECT_EQ(ArtOf(ice.bytes), "\x1b[0;5;37;44m \x1b[0;37;41m \r\n\x1b[0m");
  EXPECT_EQ(RecordByte(ice.bytes, 105), 1u) << "the iCE flag";
  // Colour 20 is 16 + 4, blinking red, so code 5 has to mean blink here. The bright block then
  // stays a block in bold blue, while the plain red one can still be a blank on red.
  const AnsiArt blink = AnsiArtOf({{"\xDB\xDB", Colours({9, 4})}, Line("b", 20)}, "T", "20270103");
  EXPECT_EQ(ArtOf(blink.bytes), "\x1b[0;1;34m\xDB\x1b[0;37;41m \r\n\x1b[0;5;31mb\r\n\x1b[0m");
  EXPECT_EQ(RecordByte(blink.bytes, 105), 0u);
}

TEST(AnsiArtWriter, EndsWithASauceRecordOfTheDocument) {
  const AnsiArt art = AnsiArtOf({Line("Hi", 7), Line("there", 7)}, "LETTER.TXT", "20270103");
  const std::string record = art.bytes.substr(art.bytes.size() - SauceSize);
  EXPECT_EQ(record.substr(0, 7), "SAUCE00");
  // The title field is 35 bytes wide, so the ten letters are followed by 25 blanks.
  EXPECT_EQ(record.substr(7, 35), "LETTER.TXT" + std::string(25, ' ')) << "the title";
  EXPECT_EQ(record.substr(82, 8), "20270103");
  const std::size_t artBytes = ArtOf(art.bytes).size();
  // Numbers of two bytes have the low byte first: 80 columns are stored as 80, 0. The size leaves
  // out byte 26 and the record.
  EXPECT_EQ(RecordByte(art.bytes, 90) | RecordByte(art.bytes, 91) << 8, artBytes) << "the size of the art";
  EXPECT_EQ(RecordByte(art.bytes, 94), 1u) << "character data";
  EXPECT_EQ(RecordByte(art.bytes, 95), 1u) << "ANSI";
  EXPECT_EQ(RecordByte(art.bytes, 96) | RecordByte(art.bytes, 97) << 8, 80u) << "columns";
  EXPECT_EQ(RecordByte(art.bytes, 98), 2u) << "rows";
}

// A pair in every colour, with glyphs, blocks, a line of 80 columns and a blank line, is the
// same pair after qbconvert makes it art and reads the art back: once where something blinks,
// once with bright backgrounds and the iCE flag instead.
TEST(AnsiArtWriter, APairComesBackFromItsArtUnchanged) {
  std::string glyphs;
  // The codes left out cannot make the round trip: tab and ESC would become "?", LF and CR would
  // end the line and 26 would end the text.
  for (int code = 1; code < 32; ++code)
    if (code != 9 && code != 10 && code != 13 && code != 26 && code != 27) glyphs += static_cast<char>(code);
  glyphs += "\x7f";
  std::string blocks, blockColours;
  for (int colour = 0; colour < 16; ++colour) {
    blocks += "\xDB";
    // 10 and 13 are the bytes of LF and CR, which would split the line in the colour file.
    blockColours += colour == 10 ? '<' : colour == 13 ? '?' : static_cast<char>(colour);  // as a colour file holds them
  }
  const std::string box = "\xC9" + std::string(78, '\xCD') + "\xBB";
  const std::string text = glyphs + "\r\n  indented text\r\n" + blocks + "\r\n" + box + "\r\n \r\nend\r\n\x1a";
  // The colours of the three letters of "end". 0x11 is 16 + 1, so the first set blinks and the
  // bright blocks must stay blocks; the second has no blinking, so they become bright backgrounds.
  for (const std::string& last : {std::string("\x01\x11\x1f"), std::string("\x01\x02\x03")}) {
    const TemporaryFolder folder("quillbright-ansi-art");
    std::ofstream(folder / "ONE", std::ios::binary) << text;
    // Six lines for the six of the text: a line in one colour has a single letter, while the
    // blocks and "end" have a byte for each character.
    std::ofstream(folder / "ONE.AT4", std::ios::binary) << "r\r\ng\r\n" << blockColours << "\r\nk\r\nk\r\n" << last << "\r\n\x1a";
    const std::string qbconvert = Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/qbconvert");
    const auto run = [&](const std::string& arguments) {
      const CommandRun done = RunCommand("cd " + Quoted(folder.Path().string()) + " && " + qbconvert + " " + arguments);
      EXPECT_EQ(done.status, 0) << arguments << ": " << done.err;
    };
    run("ONE --to ansi --cp437 -o one.ans");
    // Reads the file the run before it made, and writes to a new name so that both pairs can be
    // compared byte for byte.
    run("one.ans --from ansi --to pair TWO");
    EXPECT_EQ(ReadHostFile(folder / "TWO"), text);
    EXPECT_EQ(ReadHostFile(folder / "TWO.AT4"), ReadHostFile(folder / "ONE.AT4"));
    const std::string art = ReadHostFile(folder / "one.ans");
    EXPECT_EQ(RecordByte(art, 105), last[1] == '\x11' ? 0u : 1u) << "the iCE flag where nothing blinks";
  }
}

}  // namespace
