#include "platform/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

constexpr TerminalSize Exact{25, 80};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A renderer that has drawn an empty screen, its cursor home: what it sends next is the change.
class Renderer : public testing::Test {
 protected:
  Renderer() { Draw(); }
  std::string Draw() { return renderer.Render(FrameOf(screen), Exact); }

  Screen screen;
  ScreenRenderer renderer{ColourDepth::Sixteen, CursorShapes::Decscusr};
};

TEST_F(Renderer, UnchangedScreenSendsNothing) { EXPECT_EQ(Draw(), ""); }

TEST_F(Renderer, TypingSendsTheCellAndMovesOnlyWhenItMust) {
  screen.Locate(5, 10);
  screen.Write("x");
  EXPECT_EQ(Draw(), "\x1b[5;10Hx");  // the cursor already stands after the x
  screen.Write("y");
  EXPECT_EQ(Draw(), "y");
  screen.Locate(5, 1);
  EXPECT_EQ(Draw(), "\r");
}

TEST_F(Renderer, CursorPlaceIsSavedAndRestoredAroundAFarChange) {
  screen.Locate(5, 10);
  screen.Write("x");
  screen.Locate(24, 9);
  screen.SetColour(15);
  screen.Write("9");
  screen.SetColour(7);
  screen.Locate(5, 11);
  EXPECT_EQ(Draw(), "\x1b[5;10Hx\x1b" "7\x1b[24;9H\x1b[97m9\x1b" "8");
  screen.Write("y");
  EXPECT_EQ(Draw(), "y");  // the restore took the grey back too
}

// A key typed at (5, col) in grey, the column figure of the status row (24, 9) bright white:
// the editor's picture after each typed key.
class TypingOnTheTerminal : public Renderer {
 protected:
  std::string Type(const std::string& text, int col) {
    screen.SetColour(7);
    screen.Locate(5, col);
    screen.Write(text);
    screen.SetColour(15);
    screen.Locate(24, 9);
    screen.Write(std::to_string((col + static_cast<int>(text.size())) % 10));
    screen.Locate(5, col + static_cast<int>(text.size()));
    return Draw();
  }
};

TEST_F(TypingOnTheTerminal, BlankTypedIsWrittenSoThatTheWayBackIsARestore) {
  Type("x", 10);
  struct Case {
    std::string typed, sent;
  };
  // Each blank, one after another and then the letter after them, costs what a letter does.
  for (const Case& c : {Case{" ", " \x1b" "7\x1b[24;9H\x1b[97m2\x1b" "8"}, Case{" ", " \x1b" "7\x1b[24;9H\x1b[97m3\x1b" "8"},
                        Case{" ", " \x1b" "7\x1b[24;9H\x1b[97m4\x1b" "8"}, Case{"y", "y\x1b" "7\x1b[24;9H\x1b[97m5\x1b" "8"}}) {
    const int col = screen.ScreenCol();
    EXPECT_EQ(Type(c.typed, col), c.sent) << "column " << col;
  }
}

TEST_F(TypingOnTheTerminal, BlankAloneIsAStepNotAMove) {
  Type("x", 10);
  screen.SetColour(7);
  screen.Write(" ");
  EXPECT_EQ(Draw(), " ");  // shorter than ESC [ C
  screen.Write("y");
  EXPECT_EQ(Draw(), "y");
}

TEST_F(TypingOnTheTerminal, BlankInColumn80IsNotWrittenTheCursorGoesOnToTheNextRow) {
  Type("x", 79);
  screen.SetColour(7);
  screen.Write(" ");
  // The cursor cannot stand after column 80, so writing the blank there would buy nothing.
  screen.SetColour(15);
  screen.Locate(24, 9);
  screen.Write("1");
  screen.Locate(6, 1);
  EXPECT_EQ(Draw(), "\x1b[24;9H\x1b[97m1\x1b[6H");
}

TEST_F(TypingOnTheTerminal, BlankInsertedMidLineShiftsTheRestAndComesBack) {
  Type("abcdef", 1);
  screen.SetColour(7);
  screen.Locate(5, 3);
  screen.Write(" cdef");
  screen.SetColour(15);
  screen.Locate(24, 9);
  screen.Write("4");
  screen.Locate(5, 4);
  EXPECT_EQ(Draw(), "\x1b[4D cdef\x1b[24;9H\x1b[97m4\x1b[5;4H");
}

// 21 lines of text from line `first` on, a letter each, the cursor on the last.
void WriteTextPage(Screen& screen, int first) {
  for (int row = 1; row <= 21; ++row) {
    screen.Locate(row, 1);
    screen.Write(std::string(79, static_cast<char>('a' + (first + row) % 26)));
  }
  screen.Locate(21, 1);
}

TEST_F(Renderer, PageMovedOnALineIsScrolledAndOnlyTheNewLineDrawn) {
  auto page = [&](int first) {
    WriteTextPage(screen, first);
    return Draw();
  };
  page(0);
  EXPECT_EQ(page(1), "\x1b[1;21r\x1b[21H\n\x1b[r\x1b[21H" + std::string(79, 'w') + " \x1b[21H");
  EXPECT_EQ(page(0), "\x1b[1;21r\x1b[H\x1bM\x1b[r\x1b[H" + std::string(79, 'b') + " \x1b[21H");
  EXPECT_EQ(page(0), "");
}

// Only a frame that changed at least as many rows as a scrolled band holds is looked at for
// one: three rows moved up a line are scrolled, two are drawn again.
TEST_F(Renderer, ThreeRowsMovedAreScrolledTwoAreDrawn) {
  for (const int moved : {3, 2}) {
    // Rows 1 to moved + 1 show lines first.. of letters of their own.
    auto lines = [&](int first) {
      for (int row = 1; row <= moved + 1; ++row) {
        screen.Locate(row, 1);
        screen.Write(std::string(40, static_cast<char>('a' + first + row - 1)));
      }
      screen.Locate(1, 1);
      return Draw();
    };
    lines(0);
    const std::string sent = lines(1);
    EXPECT_EQ(sent.find("\x1b[r") != std::string::npos, moved == 3) << moved << " rows: " << sent;
    screen.ClearScreen();
    Draw();
  }
}

TEST_F(Renderer, ShortGapsAreWrittenAgainLongOnesJumped) {
  screen.Locate(3, 1);
  screen.Write("abcdefghijklmnop");
  Draw();
  screen.Locate(3, 2);
  screen.Write("B");
  screen.Locate(3, 4);
  screen.Write("D");
  screen.Locate(3, 14);
  screen.Write("N");
  screen.Locate(3, 1);
  EXPECT_EQ(Draw(), "\x1b[15DBcD\x1b[9CN\r");
}

TEST_F(Renderer, CodePage437IsSentAsUtf8) {
  screen.Write(std::string{static_cast<char>(176), static_cast<char>(130), static_cast<char>(1)});
  screen.Locate(1, 1);
  EXPECT_EQ(Draw(), "\xe2\x96\x91\xc3\xa9\xe2\x98\xba\r");
}

TEST_F(Renderer, ClearedRunsAreErasedInOneGo) {
  screen.Write(std::string(80, 'x'));
  Draw();
  screen.Locate(1, 1);
  screen.Write(std::string(80, ' '));
  screen.Locate(1, 1);
  const std::string out = Draw();
  EXPECT_EQ(out, "\x1b[H\x1b[80X");
}

struct ColourCase {
  int foreground, background;
  std::string sixteen, eight;  // the SGR parameters after grey on black
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.foreground << " on " << c.background; }

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, MapToAnsiInPcOrder) {
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::Eight}) {
    Screen screen;
    ScreenRenderer renderer(depth, CursorShapes::Decscusr);
    renderer.Render(FrameOf(screen), Exact);
    screen.SetColour(GetParam().foreground, GetParam().background);
    screen.Write("A");
    screen.Locate(1, 1);
    const std::string& parameters = depth == ColourDepth::Sixteen ? GetParam().sixteen : GetParam().eight;
    EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[" + parameters + "mA\r")
        << GetParam().foreground << " on " << GetParam().background;
  }
}

INSTANTIATE_TEST_SUITE_P(PcColours, Colours, testing::Values(
    ColourCase{1, 0, "34", "34"}, ColourCase{2, 0, "32", "32"}, ColourCase{3, 0, "36", "36"},
    ColourCase{4, 0, "31", "31"}, ColourCase{5, 0, "35", "35"}, ColourCase{6, 0, "33", "33"},
    ColourCase{0, 7, "30;47", "30;47"}, ColourCase{8, 0, "90", "1;30"}, ColourCase{9, 0, "94", "1;34"},
    ColourCase{14, 4, "93;41", "1;33;41"}, ColourCase{15, 1, "97;44", "1;44"},
    ColourCase{23, 0, "5", "5"}, ColourCase{28, 6, "91;43;5", "1;31;43;5"}));

TEST(RendererColours, BoldIsTakenBackOnEightColours) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Eight, CursorShapes::Decscusr);
  renderer.Render(FrameOf(screen), Exact);
  screen.SetColour(12);
  screen.Write("a");
  screen.SetColour(4);
  screen.Write("b");
  screen.Locate(1, 1);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[1;31ma\x1b[22mb\r");
}

TEST(RendererPalette, PcShadesAreSentAs24BitColoursOnlyWhereTheyChange) {
  Screen screen;
  screen.SetColour(7, 0, 1);
  ScreenRenderer renderer(ColourDepth::TrueColour, CursorShapes::Decscusr);
  const std::string first = renderer.Render(FrameOf(screen), Exact);
  EXPECT_TRUE(first.starts_with("\x1b[0;38;2;170;170;170;48;2;0;0;170m\x1b[2J")) << first;  // the blue border
  screen.SetColour(6, 1);
  screen.Write("ab");
  screen.SetColour(14, 1, 3);
  screen.Write("c");
  screen.SetColour(22, 1);
  screen.Write("d");
  screen.Locate(1, 1);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact),
            "\x1b[38;2;170;85;0;48;2;0;0;170mab\x1b[38;2;255;255;85mc\x1b[38;2;170;85;0;5md\r");  // brown, not dark yellow
}

TEST(RendererPalette, TypingSendsAsFewBytesInThePcShadesAsInTheTerminalsPalette) {
  for (int colour : {7, 6, 14, 28}) {
    std::string typed[2];
    for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::TrueColour}) {
      Screen screen;
      ScreenRenderer renderer(depth, CursorShapes::Decscusr);
      screen.SetColour(colour, 1);
      screen.Locate(5, 10);
      screen.Write("x");
      renderer.Render(FrameOf(screen), Exact);
      screen.Write("y");
      typed[depth == ColourDepth::TrueColour] = renderer.Render(FrameOf(screen), Exact);
    }
    EXPECT_EQ(typed[1], "y") << colour;
    EXPECT_EQ(typed[1], typed[0]) << colour;
  }
}

TEST(RendererPalette, AnotherPaletteRepaintsEverythingOnce) {
  Screen screen;
  screen.Write("Hi");
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  renderer.Render(FrameOf(screen), Exact);
  renderer.UseColours(ColourDepth::Sixteen);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "");
  renderer.UseColours(ColourDepth::TrueColour);
  const std::string repainted = renderer.Render(FrameOf(screen), Exact);
  EXPECT_NE(repainted.find("\x1b[2J"), std::string::npos) << repainted;
  EXPECT_NE(repainted.find("38;2;170;170;170"), std::string::npos) << repainted;
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "");
}

TEST(RendererRepaint, StartsFromAResetAndDrawsOnlyWhatTheEraseLeftWrong) {
  Screen screen;
  screen.SetColour(7, 0, 1);
  screen.ClearScreen();
  screen.Write("Hi");
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const std::string out = renderer.Render(FrameOf(screen), Exact);
  EXPECT_TRUE(out.starts_with("\x1b[0;37;44m\x1b[2J")) << out;  // blue border behind everything
  EXPECT_NE(out.find("\x1b[40mHi"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "\x1b[80X"), 24u);  // every other row blank in black
  renderer.Invalidate();
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), out);
}

TEST(RendererRepaint, FullPageOfTextStaysSmall) {
  Screen screen;
  for (int row = 1; row <= Screen::Rows; ++row) screen.Write(std::string(80, static_cast<char>('a' + row % 26)));
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  EXPECT_LT(renderer.Render(FrameOf(screen), Exact).size(), 2000u + 200);
}

TEST(RendererBorder, LargerTerminalHasItsMarginsPaintedInTheBorderColour) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const TerminalSize large{30, 100};
  renderer.Render(FrameOf(screen), large);
  screen.SetColour(std::nullopt, std::nullopt, 4);
  const std::string out = renderer.Render(FrameOf(screen), large);
  EXPECT_EQ(Count(out, "\x1b[K"), 25u);  // right of each row
  EXPECT_NE(out.find("\x1b[80C\x1b[41m\x1b[K"), std::string::npos) << out;
  EXPECT_NE(out.find("\r\n\x1b[J"), std::string::npos) << out;  // below the screen
  screen.SetColour(std::nullopt, std::nullopt, 12);
  EXPECT_NE(renderer.Render(FrameOf(screen), large).find("\x1b[101m"), std::string::npos);
}

TEST(RendererScroll, EmptiedRowGetsItsMarginBackAndACursorInTheCellsIsNeverScrolled) {
  struct Case {
    TerminalSize size;
    CursorShapes shapes;
    bool scrolled;
    std::size_t marginsErased;
  };
  for (const Case& c : {Case{{30, 100}, CursorShapes::Decscusr, true, 1}, Case{{25, 80}, CursorShapes::DrawnInCells, false, 0}}) {
    Screen screen;
    ScreenRenderer renderer(ColourDepth::Sixteen, c.shapes);
    WriteTextPage(screen, 0);
    renderer.Render(FrameOf(screen), c.size);
    WriteTextPage(screen, 1);
    const std::string out = renderer.Render(FrameOf(screen), c.size);
    EXPECT_EQ(out.find("\x1b[1;21r") != std::string::npos, c.scrolled) << out;
    EXPECT_EQ(Count(out, "\x1b[K"), c.marginsErased) << out;
  }
}

// A terminal of 80x25 that knows just the sequences the renderer sends, as xterm does them
// (erasing in the current background): what it shows after a run of frames is what they drew.
class TinyTerminal {
 public:
  struct Shown {
    std::string glyph = " ";
    int fg = 37, bg = 40;
    bool blink = false;
  };

  void Feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= '@' && bytes[end] <= '~')) ++end;
        Control(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
      } else if (c == 0x1b) {
        const char what = bytes[i + 1];
        if (what == '7') saved_ = {row_, col_, pen_};
        if (what == '8') std::tie(row_, col_, pen_) = saved_;
        if (what == 'M') row_ == top_ ? Scroll(-1) : void(row_ = std::max(row_ - 1, 0));
        wrap_ = false;
        i += 2;
      } else if (c == '\r') {
        col_ = 0, wrap_ = false, ++i;
      } else if (c == '\n') {
        row_ == bottom_ ? Scroll(1) : void(row_ = std::min(row_ + 1, Screen::Rows - 1));
        wrap_ = false, ++i;
      } else if (c == '\a') {
        ++i;
      } else {
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        Put(bytes.substr(i, length));
        i += length;
      }
    }
  }
  const Shown& At(int row, int col) const { return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
  int Row() const { return row_; }
  int Col() const { return col_; }

 private:
  void Put(const std::string& glyph) {
    if (wrap_) col_ = 0, row_ == bottom_ ? Scroll(1) : void(row_ = std::min(row_ + 1, Screen::Rows - 1));
    Shown& cell = cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(col_)];
    cell = pen_;
    cell.glyph = glyph;
    wrap_ = col_ == Screen::Cols - 1;
    if (!wrap_) ++col_;
  }
  void Erase(int row, int from, int to) {
    for (int col = from; col < to && col < Screen::Cols; ++col) {
      Shown& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      cell = pen_;
      cell.glyph = " ";
    }
  }
  void Scroll(int up) {
    auto rows = cells_.begin();
    if (up > 0) std::rotate(rows + top_, rows + top_ + 1, rows + bottom_ + 1);
    else std::rotate(rows + top_, rows + bottom_, rows + bottom_ + 1);
    Erase(up > 0 ? bottom_ : top_, 0, Screen::Cols);
  }
  void Control(const std::string& parameters, char final) {
    std::vector<int> n;
    for (std::size_t at = 0; at <= parameters.size();) {
      const std::size_t semicolon = std::min(parameters.find(';', at), parameters.size());
      n.push_back(std::atoi(parameters.substr(at, semicolon - at).c_str()));
      at = semicolon + 1;
    }
    if (parameters.starts_with("?") || parameters.ends_with(" ")) return;  // modes, shapes
    const int first = std::max(n[0], 1);
    wrap_ = false;
    switch (final) {
      case 'H': row_ = first - 1, col_ = n.size() > 1 ? std::max(n[1], 1) - 1 : 0; break;
      case 'A': row_ -= first; break;
      case 'B': row_ += first; break;
      case 'C': col_ += first; break;
      case 'D': col_ -= first; break;
      case 'X': Erase(row_, col_, col_ + first); break;
      case 'K': Erase(row_, col_, Screen::Cols); break;
      case 'J':
        for (int row = n[0] == 2 ? 0 : row_; row < Screen::Rows; ++row) Erase(row, row == row_ && n[0] != 2 ? col_ : 0, Screen::Cols);
        break;
      case 'r':
        top_ = first - 1, bottom_ = n.size() > 1 ? n[1] - 1 : Screen::Rows - 1, row_ = col_ = 0;
        break;
      case 'm':
        for (int code : n) {
          if (code == 0) pen_ = Shown{};
          if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) pen_.fg = code;
          if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) pen_.bg = code;
          if (code == 5 || code == 25) pen_.blink = code == 5;
        }
        break;
    }
  }

  // Each cell made by its own initializers: clang 14 crashes on `{}` for this many of them.
  std::array<std::array<Shown, Screen::Cols>, Screen::Rows> cells_;
  int row_ = 0, col_ = 0, top_ = 0, bottom_ = Screen::Rows - 1;
  bool wrap_ = false;
  Shown pen_;
  std::tuple<int, int, Shown> saved_;
};

// Random typing, colours, blanks and pages moved by a line, each frame sent as it changes:
// the terminal ends showing every cell as the screen holds it, the cursor in its place.
TEST(RendererOnATerminal, EveryFrameLeavesTheTerminalShowingTheScreen) {
  std::mt19937 random(27);
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  TinyTerminal terminal;
  std::vector<std::string> lines(60);
  for (std::string& line : lines)
    for (int k = pick(0, 79); k > 0; --k) line += static_cast<char>(pick(0, 4) == 0 ? ' ' : pick('a', 'z'));
  int top = 0, scrolled = 0;
  for (int step = 0; step < 3000; ++step) {
    const int what = pick(0, 9);
    if (what == 0 && top + 22 < static_cast<int>(lines.size())) ++top;
    if (what == 1 && top > 0) --top;
    if (what <= 1) {
      screen.SetColour(7, 0);
      for (int row = 1; row <= 21; ++row) {
        screen.Locate(row, 1);
        const std::string& line = lines[static_cast<std::size_t>(top + row - 1)];
        screen.Write(line + std::string(80 - line.size(), ' '));
      }
      screen.Locate(pick(1, 21), pick(1, 80));
    } else {
      const int row = screen.ScreenRow(), col = screen.ScreenCol();
      screen.SetColour(pick(0, 3) == 0 ? pick(0, 31) : 7, pick(0, 5) == 0 ? pick(0, 7) : 0);
      screen.Write(std::string(1, pick(0, 2) == 0 ? ' ' : static_cast<char>(pick(33, 126))));
      screen.SetColour(15, 0);
      screen.Locate(24, 9);
      screen.Write(std::to_string(col % 10));
      screen.Locate(row, col % 80 + 1);
    }
    const std::string sent = renderer.Render(FrameOf(screen), Exact);
    scrolled += sent.find("\x1b[1;21r") != std::string::npos;
    terminal.Feed(sent);
    for (int row = 0; row < Screen::Rows; ++row)
      for (int col = 0; col < Screen::Cols; ++col) {
        const Cell cell = screen.Shown()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        const TinyTerminal::Shown& shown = terminal.At(row, col);
        const bool blank = cell.ch == ' ' || cell.ch == 0 || cell.ch == 255;
        const int fg = cell.Foreground() < 8 ? 30 + AnsiColour[cell.Foreground()] : 90 + AnsiColour[cell.Foreground() - 8];
        std::string glyph;
        AppendUtf8(glyph, Cp437ToUnicode(cell.ch));
        ASSERT_EQ(shown.bg, 40 + AnsiColour[cell.Background()]) << "step " << step << " row " << row << " col " << col;
        ASSERT_EQ(shown.blink, cell.Blinking()) << "step " << step << " row " << row << " col " << col;
        if (!blank) {
          ASSERT_EQ(shown.glyph + std::to_string(shown.fg), glyph + std::to_string(fg)) << "step " << step << " row " << row << " col " << col;
        }
        if (blank) {
          ASSERT_EQ(shown.glyph, " ") << "step " << step << " row " << row << " col " << col;
        }
      }
    ASSERT_EQ(terminal.Row() * 100 + terminal.Col(), (screen.ScreenRow() - 1) * 100 + screen.ScreenCol() - 1) << "step " << step;
  }
  EXPECT_GT(scrolled, 100);  // the pages moved were scrolled, not drawn again
}

TEST(RendererBorder, ExactTerminalHasNoMarginToPaint) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  renderer.Render(FrameOf(screen), Exact);
  screen.SetColour(std::nullopt, std::nullopt, 4);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "");
}

TEST(RendererSmallTerminal, ShowsOneNoticeUntilItGrowsThenRedrawsAll) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const TerminalSize small{23, 80};
  const std::string notice = renderer.Render(FrameOf(screen), small);
  EXPECT_NE(notice.find("at least 80x24; this terminal is 80x23."), std::string::npos) << notice;
  EXPECT_NE(notice.find("\x1b[?25l"), std::string::npos);
  screen.Write("typed meanwhile");
  EXPECT_EQ(renderer.Render(FrameOf(screen), small), "");
  EXPECT_NE(renderer.Render(FrameOf(screen), TerminalSize{20, 70}).find("70x20"), std::string::npos);
  const std::string grown = renderer.Render(FrameOf(screen), Exact);
  EXPECT_NE(grown.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(grown.find("typed meanwhile"), std::string::npos);
  EXPECT_NE(grown.find("\x1b[?25h"), std::string::npos);
}

// 24 rows: the last row of the screen (the second key-help row) is left out, and a cursor
// there is hidden.
TEST(RendererShortTerminal, ShowsAllButTheLastRow) {
  Screen screen;
  screen.Locate(24, 1);
  screen.Write("status");
  screen.Locate(25, 1);
  screen.Write("key help");
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const TerminalSize short24{24, 80};
  const std::string out = renderer.Render(FrameOf(screen), short24);
  EXPECT_NE(out.find("status"), std::string::npos) << out;
  EXPECT_EQ(out.find("key help"), std::string::npos) << out;
  EXPECT_EQ(out.find("\x1b[25"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1b[?25l"), std::string::npos) << out;
  screen.Locate(25, 20);
  screen.Write("x");
  screen.Locate(3, 3);
  EXPECT_EQ(renderer.Render(FrameOf(screen), short24), "\x1b[3;3H\x1b[?25h");
}

TEST(RendererSmallTerminal, NoticeNeverWrapsOnANarrowTerminal) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const std::string out = renderer.Render(FrameOf(screen), TerminalSize{25, 30});
  EXPECT_EQ(out.substr(out.rfind("J") + 1).size(), 29u);
}

TEST(RendererCursor, ShapeAndVisibility) {
  struct Shapes {
    CursorShapes shapes;
    std::string block, underline;
  };
  const Shapes cases[] = {{CursorShapes::Decscusr, "\x1b[1 q", "\x1b[3 q"},
                          {CursorShapes::LinuxConsole, "\x1b[?6c", "\x1b[?2c"}};
  for (const auto& [shapes, block, underline] : cases) {
    Screen screen;
    ScreenRenderer renderer(ColourDepth::Sixteen, shapes);
    EXPECT_NE(renderer.Render(FrameOf(screen), Exact).find(block), std::string::npos);
    screen.SetCursorShape(CursorShape::Insert);
    EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), underline);
    screen.HideCursor();
    EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[?25l");
    screen.Locate(9, 3);
    screen.ShowCursor();
    EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[9;3H\x1b[?25h");
  }
}

// rxvt-unicode: the cursor is drawn into the cells, the terminal's own hidden.
TEST(RendererCursor, DrawnInTheCellsWhereTheTerminalsCursorCannotBeSeen) {
  Screen screen;
  screen.Write("ab");
  screen.Locate(1, 1);
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::DrawnInCells);
  const std::string first = renderer.Render(FrameOf(screen), Exact);
  EXPECT_NE(first.find("\x1b[Hab\r\x1b[30;47ma"), std::string::npos) << first;  // reverse colours
  EXPECT_NE(first.find("\x1b[?25l"), std::string::npos) << first;
  EXPECT_EQ(first.find(" q"), std::string::npos) << first;
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "");
  screen.Locate(1, 2);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\r\x1b[37;40ma\x1b[30;47mb");
  screen.SetCursorShape(CursorShape::Insert);  // an underline
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[D\x1b[37;40;4mb");
  screen.Write("c");  // typing over the cursor's cell draws the cursor again after it
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[D\x1b[24mc\x1b[4m ");
}

// kitty's DECRC brings back the shape DECSC saved, so the shape changes only after it.
TEST_F(Renderer, CursorShapeChangesAfterTheCursorIsRestoredNeverBetween) {
  screen.Locate(5, 10);
  Draw();
  screen.Locate(24, 9);
  screen.Write("9");
  screen.Locate(5, 10);
  screen.SetCursorShape(CursorShape::Insert);
  EXPECT_EQ(Draw(), "\x1b" "7\x1b[24;9H9\x1b" "8\x1b[3 q");
  screen.Locate(20, 1);
  screen.Write("x");
  screen.Locate(5, 10);
  screen.SetCursorShape(CursorShape::Normal);
  EXPECT_EQ(Draw(), "\x1b" "7\x1b[20Hx\x1b" "8\x1b[1 q");
}

TEST(RendererOverlay, RowDrawnOverTheScreenIsPutBackAfterwards) {
  Screen screen;
  screen.Locate(22, 1);
  screen.Write("message");
  screen.Locate(4, 4);
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  renderer.Render(FrameOf(screen), Exact);
  TerminalFrame frame = FrameOf(screen);
  OverlayRow(frame, 22, "Ctrl-] ", 0x30);
  EXPECT_EQ(frame.cursor.row, 22);
  EXPECT_EQ(frame.cursor.col, 8);
  const std::string shown = renderer.Render(frame, Exact);
  EXPECT_NE(shown.find("\x1b[30;46mCtrl-]"), std::string::npos) << shown;
  const std::string restored = renderer.Render(FrameOf(screen), Exact);
  EXPECT_NE(restored.find("message"), std::string::npos) << restored;
  EXPECT_TRUE(restored.ends_with("\x1b[4;4H")) << restored;
}

}  // namespace
