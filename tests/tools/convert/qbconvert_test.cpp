// build/qbconvert end to end: each format of a coloured document against its golden file,
// the picture's cells in the palette's colours, the import of a text file as a pair, and
// the command line's answers to mistakes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "convert/png_writer.h"
#include "frame/document_store.h"
#include "platform/terminal/pc_palette.h"
#include "support/host_file.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built qbconvert through the shell and checks its exit status, its two output streams
// and the files it leaves. Convert puts the data folder's variable before the command; the fixture
// gives each test its own temporary folder, and In names a file there for the command line.
// Expected results come from the golden folder, from pixels of the PNG read back with cairo, or
// from phrases looked for in the messages.
const fs::path Binary = fs::path(QUILLBRIGHT_BINARY_DIR) / "qbconvert";
const fs::path Golden = fs::path(QUILLBRIGHT_SOURCE_DIR) / "tests/tools/convert/golden";
// The blank at the end separates the assignment from the command that follows it; with that, the
// shell sets the variable for that one command.
const std::string Data = "QUILLBRIGHT_DATA=" + Quoted(QUILLBRIGHT_SOURCE_DIR "/data") + " ";

// The arguments go to the shell as they are, so callers have to quote paths themselves, with
// Quoted or In.
CommandRun Convert(const std::string& arguments) { return RunCommand(Data + Quoted(Binary.string()) + " " + arguments); }

class Qbconvert : public testing::Test {
 protected:
  // Already quoted, so it is for command lines; code that opens the file itself uses folder_ /
  // name.
  std::string In(const std::string& name) const { return Quoted((folder_ / name).string()); }

  TemporaryFolder folder_{"quillbright-qbconvert"};
};

TEST_F(Qbconvert, WritesEachFormatAsItsGoldenFile) {
  // The format's name is also the golden file's extension, so a format added here needs a SAMPLE
  // file with that ending.
  for (const std::string format : {"html", "ansi", "text"}) {
    const CommandRun run = Convert(Quoted((Golden / "SAMPLE").string()) + " --to " + format);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out == ReadHostFile(Golden / ("SAMPLE." + format)))
        << format << " differs from tests/tools/convert/golden/SAMPLE." << format << ":\n" << run.out;
  }
}

TEST_F(Qbconvert, WritesToAFileOnlyOverNothingUnlessForced) {
  ASSERT_EQ(Convert(Quoted((Golden / "SAMPLE").string()) + " --to text -o " + In("out.txt")).status, 0);
  EXPECT_EQ(ReadHostFile(folder_ / "out.txt"), ReadHostFile(Golden / "SAMPLE.text"));
  // Text that no conversion would produce: finding it afterwards proves that the refused run left
  // the file alone, and its absence after --force that the file was replaced.
  std::ofstream(folder_ / "out.txt") << "mine";
  const CommandRun refused = Convert(Quoted((Golden / "SAMPLE").string()) + " --to text -o " + In("out.txt"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadHostFile(folder_ / "out.txt"), "mine");
  ASSERT_EQ(Convert(Quoted((Golden / "SAMPLE").string()) + " --to text --force -o " + In("out.txt")).status, 0);
  EXPECT_EQ(ReadHostFile(folder_ / "out.txt"), ReadHostFile(Golden / "SAMPLE.text"));
}

// The pixel colour at the middle of a cell (rows and columns from 1).
Rgb CellMiddle(cairo_surface_t* image, int row, int col) {
  // Reads the surface's memory directly, without a range check, so row and col must lie within the
  // picture and the image must have loaded.
  const unsigned char* pixels = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // For column 9 this is eight whole cells plus half a cell, which keeps the sample away from the
  // neighbouring cells.
  const int x = (col - 1) * CellWidth + CellWidth / 2, y = (row - 1) * CellHeight + CellHeight / 2;
  // Rows are stride bytes apart, which may be more than four times the width. A pixel is a 32-bit
  // number with red in bits 16 to 23, then green, then blue; the casts drop the bits above.
  const auto pixel = *reinterpret_cast<const uint32_t*>(pixels + y * stride + x * 4);
  return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}

// Compares exactly, without a tolerance. The unary plus in the message prints the components as
// numbers, since a uint8_t would be printed as a character.
void ExpectColour(const Rgb& seen, int colour) {
  const Rgb& wanted = PcPalette[static_cast<std::size_t>(colour)];
  EXPECT_TRUE(seen.red == wanted.red && seen.green == wanted.green && seen.blue == wanted.blue)
      << "colour " << colour << " is not " << +seen.red << "," << +seen.green << "," << +seen.blue;
}

TEST_F(Qbconvert, DrawsTheFirstPageAsTheEditorShowsIt) {
  const CommandRun run = Convert(Quoted((Golden / "SAMPLE").string()) + " --to png -o " + In("page.png"));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_from_png((folder_ / "page.png").c_str()), cairo_surface_destroy);
  // Cairo returns a surface object even when the file cannot be read, so the status, not the
  // pointer, tells whether there are pixels to look at.
  ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
  // The picture is a whole screen of 80 by 25 cells, however short the document is.
  EXPECT_EQ(cairo_image_surface_get_width(image.get()), 80 * CellWidth);
  EXPECT_EQ(cairo_image_surface_get_height(image.get()), 25 * CellHeight);
  cairo_surface_flush(image.get());
  ExpectColour(CellMiddle(image.get(), 2, 9), 9);    // the full block of the uniform bright blue line
  ExpectColour(CellMiddle(image.get(), 2, 10), 0);   // a blank after it, on black
  ExpectColour(CellMiddle(image.get(), 12, 40), 0);  // below the document
}

// With SOURCE_DATE_EPOCH the status row's time is that moment, so the picture is the same on
// every run.
TEST_F(Qbconvert, DrawsTheSamePictureAtTheSameSourceDate) {
  const std::string draw = "SOURCE_DATE_EPOCH=1703462400 " + Data + Quoted(Binary.string()) + " " +
                           Quoted((Golden / "SAMPLE").string()) + " --to png -o ";
  ASSERT_EQ(RunCommand(draw + In("one.png")).status, 0);
  // The wait puts the two runs in different seconds, so a picture that used the real clock to the
  // second would differ. It stands before the assignments because they apply only to the command
  // directly after them.
  ASSERT_EQ(RunCommand("sleep 1.1 && " + draw + In("two.png")).status, 0);
  EXPECT_TRUE(ReadHostFile(folder_ / "one.png") == ReadHostFile(folder_ / "two.png"));
}

TEST_F(Qbconvert, ImportsATextFileAsAPairWithItsCounts) {
  // Kept in a string because the same import runs three times: into an empty folder, over an
  // existing pair, and with --force.
  const std::string import = Quoted((Golden / "import.txt").string()) + " --from text --to pair " + In("IMPORT");
  const CommandRun run = Convert(import);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadHostFile(folder_ / "IMPORT"), ReadHostFile(Golden / "IMPORT"));
  EXPECT_EQ(ReadHostFile(folder_ / "IMPORT.AT4"), ReadHostFile(Golden / "IMPORT.AT4"));
  EXPECT_NE(run.err.find("2 lines longer than 80 characters wrapped, 4 characters without a code page 437 glyph"),
            std::string::npos)
      << run.err;

  // Only the colour file is altered, so the check after the refusal shows that this half of the
  // pair is protected too.
  std::ofstream(folder_ / "IMPORT.AT4") << "mine";
  const CommandRun again = Convert(import);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("--force replaces them"), std::string::npos) << again.err;
  EXPECT_EQ(ReadHostFile(folder_ / "IMPORT.AT4"), "mine");
  ASSERT_EQ(Convert(import + " --force").status, 0);
  EXPECT_EQ(ReadHostFile(folder_ / "IMPORT.AT4"), ReadHostFile(Golden / "IMPORT.AT4"));
}

TEST_F(Qbconvert, SaysWhatTheEditorsBoundsLeaveOut) {
  std::string text;
  // The loop includes MaxCapacity, so it writes MaxCapacity + 1 lines; with 4 left out,
  // MaxCapacity - 3 are kept. The first line is 90 wide to be cut as well.
  for (int i = 0; i <= MaxCapacity; ++i) text += (i == 0 ? std::string(90, 'w') : "line") + "\r\n";
  std::ofstream(folder_ / "BIG", std::ios::binary) << text << '\x1a';
  const CommandRun run = Convert(In("BIG") + " --to text");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("4 lines of BIG are left out and 1 cut to 80 characters"), std::string::npos) << run.err;
  // "line" straight after the 80 w's shows that the long line was cut: had it wrapped, the other
  // 10 w's would come between.
  EXPECT_TRUE(run.out.starts_with(std::string(80, 'w') + "\nline\n")) << run.out.substr(0, 100);
}

TEST_F(Qbconvert, AnswersMistakesWithAReasonAndAStatus) {
  struct Case {
    std::string arguments;
    int status;
    std::string said;  // on stderr
  };
  const std::string sample = Quoted((Golden / "SAMPLE").string());
  // Status 2 is for a command line that makes no sense, status 1 for a sensible one whose file
  // cannot be found, named or read.
  const Case cases[] = {
      {"--frobnicate", 2, "unknown option --frobnicate"},
      {sample, 2, "--to is missing"},
      {sample + " --to pdf", 2, "unknown format pdf"},
      {sample + " --to", 2, "--to needs a value"},
      {sample + " --from text --to html", 2, "converts only --to pair"},
      {sample + " --to pair " + In("X"), 2, "--to pair needs --from text"},
      {sample + " --to html --cp437", 2, "--cp437 goes only with --to ansi"},
      {In("MISSING") + " --to text", 1, "error 53: File not found"},
      {In("much-too-long-name") + " --to text", 1, "error 64: Bad file name"},
      {In("nothing.txt") + " --from text --to pair " + In("X"), 1, "cannot read"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Convert(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << ":\n" << run.err;
    // The usage text is required only for mistakes in the command line itself.
    if (c.status == 2) {
      EXPECT_NE(run.err.find("usage: qbconvert"), std::string::npos) << c.arguments;
    }
    // Nothing may reach standard output on a failure, so a reason never ends up in redirected
    // output.
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

TEST_F(Qbconvert, GivesHelpAndVersionOnStandardOutput) {
  const CommandRun help = Convert("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: qbconvert NAME --to html|ansi|text|png"), std::string::npos) << help.out;
  const CommandRun version = Convert("--version");
  EXPECT_EQ(version.status, 0);
  // Checks just the beginning, which leaves the version number free to change.
  EXPECT_TRUE(version.out.starts_with("qbconvert (Quillbright) ")) << version.out;
}

}  // namespace
