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

struct AnsiCase {
  const char* what;
  std::string ansi;
  std::vector<std::string> lines, colours;
  int backgrounds = 0, pastTheEdge = 0, others = 0;
};

std::string Bytes(std::initializer_list<int> colours) {
  std::string bytes;
  for (int colour : colours) bytes += static_cast<char>(colour);
  return bytes;
}
// A line whose characters share one colour is stored as that line colour.
std::string Uniform(int colour) { return std::string(1, static_cast<char>(100 + colour)); }

TEST(AnsiImport, KeepsTheColoursAndPlacesOfTheArt) {
  const std::string block = "\xDB";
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
      {"other sequences are counted", "\x1b[2J\x1b[?7ha\x1b[7mb\x1b" "Dc\x1b[", {"abc"}, {Uniform(7)}, 0, 0, 5},
  };
  for (const AnsiCase& c : cases) {
    const ImportedAnsi imported = ImportAnsi(c.ansi);
    EXPECT_EQ(imported.lines, c.lines) << c.what;
    if (!c.colours.empty()) {
      EXPECT_EQ(imported.colours, c.colours) << c.what;
    }
    ASSERT_EQ(imported.colours.size(), imported.lines.size()) << c.what;
    for (std::size_t i = 0; i < imported.lines.size(); ++i) {
      const bool uniform = imported.colours[i].size() == 1 && static_cast<unsigned char>(imported.colours[i][0]) >= 100;
      EXPECT_TRUE(uniform || imported.colours[i].size() == imported.lines[i].size()) << c.what;
    }
    EXPECT_EQ(imported.backgrounds, c.backgrounds) << c.what;
    EXPECT_EQ(imported.pastTheEdge, c.pastTheEdge) << c.what;
    EXPECT_EQ(imported.otherSequences, c.others) << c.what;
  }
}

// Art in every colour and blink through qbconvert: the pair's --to ansi, imported again, is
// the same pair.
TEST(AnsiImport, ThePairsAnsiReadsBackAsTheSamePair) {
  const TemporaryFolder folder("quillbright-ansi");
  std::string art;
  for (int colour = 0; colour < 32; ++colour) {
    const int pc = colour % 8;
    art += "\x1b[0;" + std::string(colour & 8 ? "1;" : "") + std::string(colour & 16 ? "5;" : "") +
           std::to_string(30 + (pc == 1 ? 4 : pc == 4 ? 1 : pc == 3 ? 6 : pc == 6 ? 3 : pc)) + "m\xDB\xDB";
    if (colour % 8 == 7) art += "\r\n";
  }
  std::ofstream(folder / "ART.ANS", std::ios::binary) << art << "\x1a";
  const std::string qbconvert = Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/qbconvert");
  const auto run = [&](const std::string& arguments) {
    const CommandRun done = RunCommand("cd " + Quoted(folder.Path().string()) + " && " + qbconvert + " " + arguments);
    EXPECT_EQ(done.status, 0) << arguments << ": " << done.err;
  };
  run("ART.ANS --from ansi --to pair ONE");
  run("ONE --to ansi -o one.ans");
  run("one.ans --from ansi --to pair TWO");
  EXPECT_EQ(ReadHostFile(folder / "ONE"), ReadHostFile(folder / "TWO"));
  EXPECT_EQ(ReadHostFile(folder / "ONE.AT4"), ReadHostFile(folder / "TWO.AT4"));
  const std::string colours = ReadHostFile(folder / "ONE.AT4");
  for (int colour : {1, 4, 9, 15, 16, 31}) EXPECT_NE(colours.find(std::string(2, static_cast<char>(colour))), std::string::npos) << colour;
}

}  // namespace
