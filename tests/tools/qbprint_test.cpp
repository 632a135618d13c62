// qbprint as a user runs it: its answers to good and bad command lines, and a rendered page
// read back through pdftoppm for ink of the right colour in the right place.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "frame/version.h"
#include "platform/disk/host_disk.h"
#include "platform/printers/host_printers.h"

namespace fs = std::filesystem;

namespace {

const fs::path QbprintBinary = fs::path(QUILLBRIGHT_BINARY_DIR) / "qbprint";

bool PdftoppmAvailable() { return std::system("command -v pdftoppm >/dev/null 2>&1") == 0; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class QbprintTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(QbprintBinary)) GTEST_SKIP() << QbprintBinary << " is not built (cairo missing?)";
    folder_ = fs::temp_directory_path() / ("qbprint-test-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  // Runs a shell command line in the folder ("qbprint" stands for the program); its exit status.
  int Run(const std::string& commandLine) {
    const std::string command = "cd '" + folder_.string() + "' && " + commandLine + " 2>stderr.txt";
    const int status = std::system(command.c_str());
    stderr_ = ReadFile(folder_ / "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Qbprint(const std::string& arguments) { return Run("'" + QbprintBinary.string() + "' " + arguments); }

  fs::path folder_;
  std::string stderr_;
};

struct CommandCase {
  const char* arguments;
  int status;
  const char* says;  // on stderr
};

TEST_F(QbprintTest, AnswersEveryCommandLine) {
  Write("JOB.PRN", "A\x01\x1bZ");
  const CommandCase cases[] = {
      {"", 2, "usage: qbprint [--paper NAME] FILE|- OUT.pdf"},
      {"--paper", 2, "usage:"},
      {"--paper a4 JOB.PRN", 2, "usage:"},
      {"--paper a5x JOB.PRN a.pdf", 2, "qbprint: no paper is called a5x"},
      {"JOB.PRN --paper a4 a.pdf", 2, "usage:"},
      {"--paper=A4 JOB.PRN f.pdf", 0, "skipped 3 bytes"},
      {"JOB.PRN", 2, "usage:"},
      {"JOB.PRN a.pdf b.pdf", 2, "usage:"},
      {"--colour JOB.PRN a.pdf", 2, "usage:"},
      {"JOB.PRN --force", 2, "usage:"},
      {"JOB.PRN - > d.pdf", 0, "skipped 3 bytes"},
      {"- - < JOB.PRN > e.pdf", 0, "skipped 3 bytes"},
      {"JOB.PRN - > /dev/full", 1, "qbprint: cannot write standard output: No space left on device"},
      {"MISSING.PRN a.pdf", 1, "qbprint: cannot read MISSING.PRN: No such file or directory"},
      {". a.pdf", 1, "qbprint: cannot read .: Is a directory"},
      {"JOB.PRN nowhere/a.pdf", 1, "qbprint: cannot write nowhere/a.pdf: No such file or directory"},
      {"JOB.PRN .", 1, "qbprint: cannot write .: Is a directory"},
      {"JOB.PRN a.pdf", 0, "qbprint: warning: skipped 3 bytes that the printer does not understand"},
      {"- b.pdf < JOB.PRN", 0, "skipped 3 bytes"},
      {"- c.pdf < /dev/null", 0, "qbprint: warning: the stream prints nothing; the PDF is one blank page"},
  };
  for (const CommandCase& command : cases) {
    EXPECT_EQ(Qbprint(command.arguments), command.status) << command.arguments;
    EXPECT_NE(stderr_.find(command.says), std::string::npos) << command.arguments << ": " << stderr_;
  }
  EXPECT_EQ(ReadFile(folder_ / "a.pdf").substr(0, 5), "%PDF-");
  // The same pages; only the moment of making, which a second can change, may differ.
  const auto pages = [&](const char* name) {
    std::string pdf = ReadFile(folder_ / name);
    const std::size_t date = pdf.find("/CreationDate (");
    if (date != std::string::npos) pdf.erase(date, pdf.find(')', date) - date);
    return pdf;
  };
  for (const char* same : {"b.pdf", "d.pdf", "e.pdf"}) EXPECT_EQ(pages(same), pages("a.pdf")) << same;
  EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}

TEST_F(QbprintTest, HelpSaysWhatItDoes) {
  ASSERT_EQ(Qbprint("--help > help.txt"), 0);
  const std::string help = ReadFile(folder_ / "help.txt");
  for (const char* says : {"usage: qbprint [--paper NAME] FILE|- OUT.pdf", "US Letter", "A4", "--paper NAME",
                           "PAPERSIZE", "/etc/papersize", "lp -t \"$QUILLBRIGHT_DOCUMENT\"", "6 lines per inch", "CR", "LF", "FF",
                           "ESC \"W\" 1", "ESC \"y\" red", "ESC \"m\" green", "ESC \"c\" blue", "ESC \"b\" black",
                           "drawn bold", "rule under it", "DejaVu Sans Mono", "counted in a warning",
                           "Exit status", "LPT1=|qbprint - out.pdf", "LPT1=|qbprint - - | lp"})
    EXPECT_NE(help.find(says), std::string::npos) << says;
  ASSERT_EQ(Qbprint("--version > version.txt"), 0);
  EXPECT_TRUE(ReadFile(folder_ / "version.txt").starts_with("qbprint (Quillbright) " QUILLBRIGHT_VERSION "\n"));
}

// The printer line "LPT1=|qbprint - - | lp" as the editor runs it: lp (a stand-in on PATH that
// keeps what it is given) gets the job's PDF.
TEST_F(QbprintTest, PrintsThroughLpWithTheEditorsPrinterCommand) {
  fs::create_directory(folder_ / "bin");
  const fs::path kept = folder_ / "kept.pdf";
  std::ofstream(folder_ / "bin/lp") << "#!/bin/sh\ncat > '" << kept.string() << "'\n";
  fs::permissions(folder_ / "bin/lp", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", ((folder_ / "bin").string() + ":" + QUILLBRIGHT_BINARY_DIR + ":" + path).c_str(), 1);
  HostDisk disk(folder_, {});
  HostPrinters printers(disk);
  const std::map<std::string, std::string> settings{{"LPT1", "|qbprint - - | lp"}};
  printers.ReadDestinationsFrom(settings);
  {
    const auto channel = printers.Open(1);
    channel->Send("\x1byRed ink\r\n\f");
    channel->Close();
  }
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(ReadFile(kept).substr(0, 5), "%PDF-");
  EXPECT_FALSE(fs::exists(folder_ / "LPT1.PRN"));  // nothing failed, so nothing was kept there
}

// A PPM image as pdftoppm writes it; pixel colours by position.
struct Picture {
  int width = 0, height = 0;
  std::string pixels;

  explicit Picture(const std::string& ppm) {
    std::size_t at = 0;
    const auto field = [&] {
      at = ppm.find_first_not_of(" \n", at);
      const std::size_t end = ppm.find_first_of(" \n", at);
      std::string text = ppm.substr(at, end - at);
      at = end;
      return text;
    };
    if (field() != "P6") return;
    width = std::stoi(field());
    height = std::stoi(field());
    field();
    pixels = ppm.substr(at + 1);
  }
  std::vector<int> At(int x, int y) const {
    const std::size_t index = 3 * (static_cast<std::size_t>(y) * width + x);
    if (index + 2 >= pixels.size()) return {};
    return {static_cast<uint8_t>(pixels[index]), static_cast<uint8_t>(pixels[index + 1]), static_cast<uint8_t>(pixels[index + 2])};
  }
};

constexpr int PixelsPerPoint = 4;  // rendered at 288 dpi

// A paper in points, and the scale at which the sheet of 8 by 11 inches fits inside its margins
// (a quarter inch at the sides, half an inch at the ends), centred.
struct PaperPage {
  const char* name;
  double width, height, scale;
};
constexpr PaperPage Letter{"letter", 612, 792, 720.0 / 792}, A4{"a4", 595.276, 841.89, 559.276 / 576};

// The centre of the cell of a 10 cpi character, 1-based column and line, in pixels.
int CellX(const PaperPage& page, double column) {
  return static_cast<int>(((page.width - 576 * page.scale) / 2 + (column - 0.5) * 7.2 * page.scale) * PixelsPerPoint);
}
int LineY(const PaperPage& page, double line) {
  return static_cast<int>(((page.height - 792 * page.scale) / 2 + (line - 0.5) * 12 * page.scale) * PixelsPerPoint);
}

bool Near(const std::vector<int>& pixel, const std::vector<int>& colour) {
  if (pixel.size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (std::abs(pixel[i] - colour[i]) > 12) return false;
  return true;
}

TEST_F(QbprintTest, RenderedPageHasEachInkWhereTheStreamPutIt) {
  if (!PdftoppmAvailable()) GTEST_SKIP() << "pdftoppm is not installed (poppler-utils)";
  // Full blocks (code 219) in the four inks on line 1, columns 1, 3, 5 and 7; on line 3 a
  // block in double width at column 2; on line 5 "Hello" underlined by a "_" pass, then "world".
  const std::string block = "\xdb";
  Write("JOB.PRN", "\x1by" + block + " \x1bm" + block + " \x1b" "c" + block + " \x1b" "b" + block + "\r\n\n" +
                       " \x1bW\x01" + block + "\x1bW" + std::string(1, '\0') + "\r\n\n" +
                       "Hello world\r_____\r\n\f");
  ASSERT_EQ(Qbprint("--paper letter JOB.PRN page.pdf"), 0) << stderr_;
  ASSERT_EQ(Run("pdftoppm -r 288 -f 1 -l 1 -x 0 -y 0 -W 800 -H 600 page.pdf page"), 0) << stderr_;
  const Picture page(ReadFile(folder_ / "page-1.ppm"));
  ASSERT_EQ(page.width, 800);
  const auto CellX = [](double column) { return ::CellX(Letter, column); };
  const auto LineY = [](double line) { return ::LineY(Letter, line); };

  const std::vector<int> red{0xC0, 0x1C, 0x28}, green{0x1B, 0x7A, 0x34}, blue{0x1A, 0x4F, 0xB0},
      black{0x1A, 0x1A, 0x1A}, paper{255, 255, 255};
  EXPECT_TRUE(Near(page.At(CellX(1), LineY(1)), red));
  EXPECT_TRUE(Near(page.At(CellX(3), LineY(1)), green));
  EXPECT_TRUE(Near(page.At(CellX(5), LineY(1)), blue));
  EXPECT_TRUE(Near(page.At(CellX(7), LineY(1)), black));
  for (double blank : {2.0, 4.0, 6.0, 8.0}) EXPECT_TRUE(Near(page.At(CellX(blank), LineY(1)), paper)) << blank;
  EXPECT_TRUE(Near(page.At(CellX(1), LineY(2)), paper));  // line 2 is blank

  // The double-width block spans the cells of columns 2 and 3 of line 3, and no further.
  EXPECT_TRUE(Near(page.At(CellX(1), LineY(3)), paper));
  EXPECT_TRUE(Near(page.At(CellX(2), LineY(3)), black));
  EXPECT_TRUE(Near(page.At(CellX(3), LineY(3)), black));
  EXPECT_TRUE(Near(page.At(CellX(4), LineY(3)), paper));

  // Ink in the bottom sixth of line 5 (below the letters' baseline) under "Hello" only.
  const auto inkBelowBaseline = [&](int column) {
    for (int y = LineY(4.5) + static_cast<int>(10.2 * Letter.scale * PixelsPerPoint); y < LineY(5.5); ++y)
      if (!Near(page.At(CellX(column), y), paper)) return true;
    return false;
  };
  for (int column = 1; column <= 5; ++column) EXPECT_TRUE(inkBelowBaseline(column)) << column;
  for (int column = 6; column <= 11; ++column) EXPECT_FALSE(inkBelowBaseline(column)) << column;
}

// On A4 and on Letter, each page is of that paper and holds every line and column of the
// sheet inside the margins printers can print: line 1 and line 66, column 1 and column 80 are
// inked where the placement puts them, and no ink lies in a margin, on the second page too.
TEST_F(QbprintTest, EveryLineAndColumnLiesInsideThePrintableAreaOfA4AndLetter) {
  if (!PdftoppmAvailable()) GTEST_SKIP() << "pdftoppm is not installed (poppler-utils)";
  const std::string block = "\xdb", page = block + std::string(78, '-') + block + "\r\n" + std::string(64, '\n') +
                                                block + std::string(78, '-') + block + "\r\n";
  Write("JOB.PRN", page + page);  // 66 lines each: the second page follows without a form feed
  for (const PaperPage& paper : {A4, Letter}) {
    SCOPED_TRACE(paper.name);
    ASSERT_EQ(Qbprint(std::string("--paper ") + paper.name + " JOB.PRN page.pdf"), 0) << stderr_;
    ASSERT_EQ(Run("pdfinfo page.pdf > info.txt"), 0) << stderr_;
    EXPECT_NE(ReadFile(folder_ / "info.txt").find("Pages:           2\n"), std::string::npos) << ReadFile(folder_ / "info.txt");
    for (int number : {1, 2}) {
      const std::string n = std::to_string(number);
      ASSERT_EQ(Run("pdftoppm -r 288 -f " + n + " -l " + n + " -singlefile page.pdf page"), 0) << stderr_;
      const Picture picture(ReadFile(folder_ / "page.ppm"));
      EXPECT_NEAR(picture.width, paper.width * PixelsPerPoint, 2);
      EXPECT_NEAR(picture.height, paper.height * PixelsPerPoint, 2);
      const std::vector<int> black{0x1A, 0x1A, 0x1A};
      for (double line : {1, 66})
        for (double column : {1, 80}) EXPECT_TRUE(Near(picture.At(CellX(paper, column), LineY(paper, line)), black)) << line << "," << column;
      int left = picture.width, right = 0, top = picture.height, bottom = 0;
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
          if (!Near(picture.At(x, y), {255, 255, 255})) {
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
          }
      // A pixel's worth of edge smoothing may reach over the margin.
      EXPECT_GE(left, 18 * PixelsPerPoint - 1);
      EXPECT_LE(right, (paper.width - 18) * PixelsPerPoint + 1);
      EXPECT_GE(top, 36 * PixelsPerPoint - 1);
      EXPECT_LE(bottom, (paper.height - 36) * PixelsPerPoint + 1);
    }
  }
  // A paper the library does not know is refused; the system's paper is the one otherwise.
  EXPECT_EQ(Qbprint("--paper b7x JOB.PRN page.pdf"), 2);
  EXPECT_NE(stderr_.find("qbprint: no paper is called b7x"), std::string::npos) << stderr_;
  const std::pair<const char*, const char*> systemPapers[] = {{"a4", "595.276 x 841.89 pts"}, {"letter", "612 x 792 pts"}};
  for (const auto& [name, size] : systemPapers) {
    ASSERT_EQ(Run(std::string("PAPERSIZE=") + name + " '" + QbprintBinary.string() + "' JOB.PRN page.pdf && pdfinfo page.pdf > info.txt"), 0);
    EXPECT_NE(ReadFile(folder_ / "info.txt").find(size), std::string::npos) << ReadFile(folder_ / "info.txt");
  }
}

}  // namespace
