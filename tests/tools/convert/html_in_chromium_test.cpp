// The HTML export as a real browser shows it: headless Chromium's screenshot of a page with a
// row of white blocks (to find the cells), a row of the sixteen colours and a vertical box
// line over six rows, which must show no seam between the rows.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "files/document_pair.h"
#include "platform/terminal/pc_palette.h"
#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace {

constexpr int RowHeight = 18;  // the page's line-height in pixels
constexpr int Columns = 16;

std::string Browser() {
  for (const char* name : {"chromium", "chromium-browser", "google-chrome"})
    if (RunCommand(std::string("command -v ") + name).status == 0) return name;
  return "";
}

class Screenshot {
 public:
  explicit Screenshot(const std::string& png)
      : image_(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}
  bool Read() const { return cairo_surface_status(image_.get()) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(image_.get()); }
  int Height() const { return cairo_image_surface_get_height(image_.get()); }
  Rgb At(int x, int y) const {
    const unsigned char* pixels = cairo_image_surface_get_data(image_.get());
    const auto pixel = *reinterpret_cast<const uint32_t*>(pixels + y * cairo_image_surface_get_stride(image_.get()) + x * 4);
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
  }
  bool Lit(int x, int y) const {
    const Rgb p = At(x, y);
    return p.red + p.green + p.blue > 3 * 128;
  }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image_;
};

bool Near(const Rgb& seen, const Rgb& wanted) {
  const auto close = [](int a, int b) { return std::abs(a - b) <= 12; };
  return close(seen.red, wanted.red) && close(seen.green, wanted.green) && close(seen.blue, wanted.blue);
}

TEST(HtmlInChromium, RowsJoinAndEachColourIsWhereItsCellIs) {
  const std::string browser = Browser();
  if (browser.empty()) GTEST_SKIP() << "Chromium is not installed (tools/install-prerequisites installs it)";
  const TemporaryFolder folder("quillbright-chromium");
  const std::string block(Columns, '\xDB');
  std::string colours;
  for (int c = 0; c < Columns; ++c) colours += static_cast<char>(c);
  {
    std::ofstream text(folder / "PAGE", std::ios::binary), colour(folder / "PAGE.AT4", std::ios::binary);
    text << block << "\r\n" << block << "\r\n";
    colour << EncodeColourLine(std::string(Columns, '\x0f')) << "\r\n" << EncodeColourLine(colours) << "\r\n";
    for (int row = 3; row <= 8; ++row) {
      text << "\xB3\r\n";  // │
      colour << EncodeColourLine("\x0f") << "\r\n";
    }
    text << "\x1a";
    colour << "\x1a";
  }
  const std::string in = Quoted(folder.Path().string());
  ASSERT_EQ(RunCommand(Quoted(std::string(QUILLBRIGHT_BINARY_DIR) + "/qbconvert") + " " + in + "/PAGE --to html -o " + in +
                       "/page.html").status,
            0);
  const CommandRun shot = RunCommand("cd " + in + " && " + browser +
                                     " --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir=" + in +
                                     "/profile --window-size=600,300 --screenshot=" + in + "/page.png file://" +
                                     folder.Path().string() + "/page.html");
  const Screenshot page((folder / "page.png").string());
  ASSERT_TRUE(page.Read()) << shot.out << shot.err;

  // The white row: its first lit pixel is the top left of cell 1; its width is 16 cells.
  int top = -1, left = -1, right = -1;
  for (int y = 0; y < page.Height() && top < 0; ++y)
    for (int x = 0; x < page.Width(); ++x)
      if (page.Lit(x, y)) {
        top = y;
        left = x;
        break;
      }
  ASSERT_GE(top, 0) << "nothing drawn";
  const int firstMiddle = top + RowHeight / 2;
  for (int x = left; x < page.Width() && page.Lit(x, firstMiddle); ++x) right = x;
  const double cell = (right - left + 1) / static_cast<double>(Columns);
  ASSERT_GT(cell, 5.0);
  const auto middleOf = [&](int column) { return left + static_cast<int>((column - 0.5) * cell); };

  for (int c = 0; c < Columns; ++c)
    EXPECT_TRUE(Near(page.At(middleOf(c + 1), firstMiddle + RowHeight), PcPalette[static_cast<std::size_t>(c)])) << "colour " << c;

  // The box line: lit without a break from the top of row 3 to the bottom of row 8.
  int line = -1;
  for (int x = left; x < left + static_cast<int>(cell) && line < 0; ++x)
    if (page.Lit(x, firstMiddle + 2 * RowHeight)) line = x;
  ASSERT_GE(line, 0) << "no box line in row 3";
  for (int y = firstMiddle + 2 * RowHeight; y <= firstMiddle + 7 * RowHeight; ++y)
    EXPECT_TRUE(page.Lit(line, y)) << "a seam at y " << y << " (row " << (y - top) / RowHeight + 1 << ")";
}

}  // namespace
