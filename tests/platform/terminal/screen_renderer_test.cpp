/*
 * Checks the bytes that ScreenRenderer sends to bring a terminal from the last frame to the next.
 * Most tests draw once as a starting point, change the Screen, and compare the next Render with an
 * exact string, so they pin down the cost of an update as well as its effect. The renderer carries
 * the cells, colours and cursor it last sent from call to call, so an expected string holds only
 * after the draws before it. The random test takes the other way: it feeds the bytes to a
 * TerminalModel and compares the resulting picture, whatever the bytes were.
 */
#include "platform/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"
#include "support/terminal_model.h"

namespace {

// Rows come first, then columns. At this size the terminal has no margin around the screen, so no
// border is painted beside or below the cells.
constexpr TerminalSize Exact{25, 80};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search goes on one place after each match, so overlapping matches would count too. The
  // sequences counted here hold a single ESC, at their start, and cannot overlap.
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
  // Column 1 of the same row is reached by one carriage return, where ESC [ 5 H would take four
  // bytes.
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
  // The x leaves the cursor at (5, 11), where it must end, so ESC 7 saves it there and ESC 8
  // brings back place and grey in two bytes. The literals are split because "\x1b7" would read the
  // 7 as another hex digit.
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
    // The digit is the last figure of the column the cursor goes on to: x typed in column 10 shows
    // 1, for column 11. The screen's colour is left at 15, so a test that writes next without Type
    // must set grey again itself.
    screen.Write(std::to_string((col + static_cast<int>(text.size())) % 10));
    screen.Locate(5, col + static_cast<int>(text.size()));
    return Draw();
  }
};

// The cell already shows a blank, so no change calls for it. Writing it still pays: it puts the
// cursor in column 12, where it must end, and one byte plus the four of ESC 7 and ESC 8 replace
// the seven of ESC [ 5 ; 1 2 H and a change back to grey.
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
  // The move to row 6 leaves out the column, since 1 is its default. The terminal stays in bright
  // white: no grey is sent until a cell needs it.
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
  // The cursor stood in column 7, so four steps back reach column 3. The five rewritten cells end
  // with it in column 8, but it belongs in column 4; a place saved there would be no help, and an
  // absolute move ends the frame.
  EXPECT_EQ(Draw(), "\x1b[4D cdef\x1b[24;9H\x1b[97m4\x1b[5;4H");
}

// 21 lines of text from line `first` on, a letter each, the cursor on the last.
void WriteTextPage(Screen& screen, int first) {
  for (int row = 1; row <= 21; ++row) {
    screen.Locate(row, 1);
    // Row r of page first + 1 holds the letter of row r + 1 of page first, which is what makes the
    // page a scrolled one. With 21 rows and 26 letters no two rows of a page are alike, so the
    // shift is unambiguous.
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
  // A newline scrolls up only at the bottom of the region and ESC M down only at its top, hence
  // the move before each. ESC [ r sends the cursor home, so its place is given again after it. The
  // new row 21 of page 1 is letter (1 + 21) % 26 = 22, a w; going back, row 1 is (0 + 1) % 26 = 1,
  // a b.
  EXPECT_EQ(page(1), "\x1b[1;21r\x1b[21H\n\x1b[r\x1b[21H" + std::string(79, 'w') + " \x1b[21H");
  EXPECT_EQ(page(0), "\x1b[1;21r\x1b[H\x1bM\x1b[r\x1b[H" + std::string(79, 'b') + " \x1b[21H");
  EXPECT_EQ(page(0), "");
}

// A wheel notch moves the page three lines: they are scrolled in one region, and only the
// rows that came in are drawn; the same for any few lines, either way.
TEST_F(Renderer, PageMovedOnAFewLinesIsScrolledAndOnlyTheNewLinesDrawn) {
  for (int lines = 2; lines <= 6; ++lines) {
    WriteTextPage(screen, 0);
    Draw();
    WriteTextPage(screen, lines);
    const std::string down = Draw();
    EXPECT_TRUE(down.starts_with("\x1b[1;21r\x1b[21H" + std::string(static_cast<std::size_t>(lines), '\n') + "\x1b[r"))
        << lines << ": " << down.substr(0, 20);
    // Each new row is 79 letters, which leaves 11 bytes a row for its blank and moves. Six lines
    // may thus cost 560 bytes, while the 21 rows drawn again would take at least 21 * 79 = 1659.
    EXPECT_LE(down.size(), static_cast<std::size_t>(lines) * 90 + 20) << lines;
    WriteTextPage(screen, 0);
    const std::string up = Draw();
    std::string reverse;
    for (int n = 0; n < lines; ++n) reverse += "\x1bM";
    EXPECT_TRUE(up.starts_with("\x1b[1;21r\x1b[H" + reverse + "\x1b[r")) << lines << ": " << up.substr(0, 20);
    // Scrolling back costs more: ESC M is two bytes a line against one for a newline, and the
    // cursor has to return from the top rows to row 21.
    EXPECT_LE(up.size(), static_cast<std::size_t>(lines) * 90 + 30) << lines;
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
  // The cursor stood in column 17, so 15 steps back reach column 2. Between B and D the unchanged
  // c is one byte, cheaper than a move; from column 5 to 14 the move takes four bytes and the nine
  // letters would take nine.
  EXPECT_EQ(Draw(), "\x1b[15DBcD\x1b[9CN\r");
}

TEST_F(Renderer, CodePage437IsSentAsUtf8) {
  // Codes 176, 130 and 1 are the light shade, e acute and the smiling face. Code 1 must go out as
  // its picture: sent as a raw byte it would be a control character.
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
  // ESC [ 80 X is five bytes in place of 80 blanks, and it leaves the cursor where it was, so no
  // move back follows.
  EXPECT_EQ(out, "\x1b[H\x1b[80X");
}

struct ColourCase {
  int foreground, background;
  std::string sixteen, eight;  // the SGR parameters after grey on black
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.foreground << " on " << c.background; }

class Colours : public testing::TestWithParam<ColourCase> {};

// The first Render leaves the terminal in grey on black, so the expected parameters hold just what
// differs from that: blue on black is 34 alone, with no 40.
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

// The PC order swaps red and blue against ANSI: 1 is 34, 4 is 31, 6 is 33. Foregrounds from 16 up
// add blinking, so 28 is 12 plus 5 for blink. With eight colours, brightness is bold: 15 on 1 is
// just 1;44, since bold turns the grey already set into white.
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
  // Both letters are ANSI red, 31, so going from colour 12 to 4 only has to switch bold off, with
  // 22.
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
  // The border changes to 3 here as well, yet the expected bytes hold nothing for it, as a
  // terminal of exactly 80x25 has no margin to show it in.
  screen.SetColour(14, 1, 3);
  screen.Write("c");
  screen.SetColour(22, 1);
  screen.Write("d");
  screen.Locate(1, 1);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact),
            "\x1b[38;2;170;85;0;48;2;0;0;170mab\x1b[38;2;255;255;85mc\x1b[38;2;170;85;0;5md\r");  // brown, not dark yellow
}

// The first Render leaves the cursor after the x with its colours still set, so the y needs no
// colour again. Sent with each key, both 24-bit colours would cost about thirty bytes, as
// 38;2;170;85;0;48;2;0;0;170 shows.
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
      // The comparison is the index: 0 holds the bytes for sixteen colours, 1 those for 24-bit
      // ones.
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
  // Naming the depth already in use must not force a repaint; a different one must, because every
  // cell on the terminal was coloured from the other palette.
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
  // The erase has painted the whole terminal in the blue of the border, so blank black cells are
  // wrong too and have to be erased in black. Row 1 holds Hi and has fewer than 80 blanks in a
  // run, which leaves 24 full rows.
  EXPECT_EQ(Count(out, "\x1b[80X"), 24u);  // every other row blank in black
  renderer.Invalidate();
  // After Invalidate the same frame must give the same bytes, so a repaint may not lean on
  // anything remembered from earlier frames.
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), out);
}

TEST(RendererRepaint, FullPageOfTextStaysSmall) {
  Screen screen;
  for (int row = 1; row <= Screen::Rows; ++row) screen.Write(std::string(80, static_cast<char>('a' + row % 26)));
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  // 25 rows of 80 letters are 2000 bytes by themselves, so everything else, the reset, erase and
  // moves, must fit in under 200.
  EXPECT_LT(renderer.Render(FrameOf(screen), Exact).size(), 2000u + 200);
}

TEST(RendererBorder, LargerTerminalHasItsMarginsPaintedInTheBorderColour) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const TerminalSize large{30, 100};
  renderer.Render(FrameOf(screen), large);
  // Here columns 81 to 100 and rows 26 to 30 are margin. From column 1, ESC [ 80 C lands in column
  // 81, and ESC [ K erases from there to the edge in the border's red, PC colour 4 being 41.
  screen.SetColour(std::nullopt, std::nullopt, 4);
  const std::string out = renderer.Render(FrameOf(screen), large);
  EXPECT_EQ(Count(out, "\x1b[K"), 25u);  // right of each row
  EXPECT_NE(out.find("\x1b[80C\x1b[41m\x1b[K"), std::string::npos) << out;
  EXPECT_NE(out.find("\r\n\x1b[J"), std::string::npos) << out;  // below the screen
  // A bright border needs the bright backgrounds, which start at 100: colour 12 is bright red,
  // 101.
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
  // The scroll moves the margins of the rows along with them, and just the row that came in empty
  // needs its own erased again. A cursor painted into a cell would be carried off with the text,
  // so that page is drawn without scrolling; at 80x25 it has no margins to erase.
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

struct ModelCase {
  const char* name;
  TerminalSize size;
  ColourDepth colours;
  CursorShapes shapes;
  // Whether an erase fills with the current background colour. Renderer and model get the same
  // value, so a renderer that counts on it wrongly shows up as a difference.
  bool backgroundErase;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class RendererOnATerminal : public testing::TestWithParam<ModelCase> {};

// Random typing, colours, blanks, the border, the cursor's shape, pages moved by one to a few
// lines (a wheel notch is three), returns from a stop and a terminal made too small for a
// while, each frame sent as it changes: the terminal ends showing every cell as the screen
// holds it, the cursor in its place, whatever bytes did it.
TEST_P(RendererOnATerminal, EveryFrameLeavesTheTerminalShowingTheScreen) {
  const ModelCase& c = GetParam();
  // The seed is fixed, so a failing step comes round again at the same number on the next run;
  // with another standard library the distribution may yield other steps.
  std::mt19937 random(27);
  auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  Screen screen;
  ScreenRenderer renderer(c.colours, c.shapes, c.backgroundErase);
  TerminalModel terminal(c.size, c.backgroundErase);
  std::vector<std::string> lines(60);
  for (std::string& line : lines)
    for (int k = pick(0, 79); k > 0; --k) line += static_cast<char>(pick(0, 4) == 0 ? ' ' : pick('a', 'z'));
  int top = 0, moves = 0, scrolled = 0;
  for (int step = 0; step < 3000; ++step) {
    // Of 50 equal chances 10 move the page, 35 (7 to 41) type a character, and 2 to 6 are one rare
    // event each. Even values move it down and odd ones up.
    const int what = pick(0, 49) - 8;  // -8..1: the page moves
    const int linesMoved = pick(0, 2) == 0 ? pick(2, 6) : 1;
    const int before = top;
    // With 60 lines and 21 shown, the last possible top is 39. At either end the clamp can leave
    // the page where it was, so a move is counted by comparing tops.
    if (what <= 1) top = std::clamp(top + (what % 2 == 0 ? linesMoved : -linesMoved), 0, static_cast<int>(lines.size()) - 21);
    moves += top != before;
    if (what == 2) screen.SetColour(std::nullopt, std::nullopt, pick(0, 15));
    if (what == 3) screen.SetCursorShape(pick(0, 1) == 0 ? CursorShape::Insert : CursorShape::Normal);
    if (what == 4) pick(0, 1) == 0 ? screen.HideCursor() : screen.ShowCursor();
    if (what == 5) renderer.Invalidate();  // back from a stop: the terminal may show anything
    // The notice drawn for 20x70 is fed to a model that keeps its full size, so the Render below
    // must replace all of it as a terminal grown again would need.
    if (what == 6) terminal.Feed(renderer.Render(FrameOf(screen), TerminalSize{20, 70}));  // the notice
    if (what <= 1) {
      screen.SetColour(7, 0);
      for (int row = 1; row <= 21; ++row) {
        screen.Locate(row, 1);
        const std::string& line = lines[static_cast<std::size_t>(top + row - 1)];
        // The lines hold at most 79 characters, so the padding is at least one blank and the row
        // is overwritten to its full width, leaving nothing of a longer line.
        screen.Write(line + std::string(80 - line.size(), ' '));
      }
      screen.Locate(pick(1, 21), pick(1, 80));
    } else if (what > 6) {
      const int row = screen.ScreenRow(), col = screen.ScreenCol();
      screen.SetColour(pick(0, 3) == 0 ? pick(0, 31) : 7, pick(0, 5) == 0 ? pick(0, 7) : 0);
      screen.Write(std::string(1, pick(0, 2) == 0 ? ' ' : static_cast<char>(pick(33, 126))));
      screen.SetColour(15, 0);
      // One time in ten the digit goes to row 25, which the 24-row terminal does not show: nothing
      // of it may appear there.
      screen.Locate(pick(0, 9) == 0 ? 25 : 24, 9);
      screen.Write(std::to_string(col % 10));
      // The cursor goes back to the row it typed in, one column on: 79 gives 80, and 80 wraps
      // round to 1 of the same row.
      screen.Locate(row, col % 80 + 1);
    }
    const std::string sent = renderer.Render(FrameOf(screen), c.size);
    // Counts frames that set exactly the region of rows 1 to 21, on steps where the page really
    // moved.
    scrolled += top != before && sent.find("\x1b[1;21r") != std::string::npos;
    terminal.Feed(sent);
    // An assertion, not an expectation: later frames build on this one, so a wrong cell would be
    // reported again step after step.
    ASSERT_EQ(terminal.Differs(FrameOf(screen), c.colours, c.shapes), "") << "step " << step;
  }
  // The pages moved were scrolled, not drawn again, where the cursor is not in the cells.
  if (c.shapes != CursorShapes::DrawnInCells) {
    EXPECT_GT(scrolled, moves / 4) << moves << " moves";
  }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Terminals, RendererOnATerminal, testing::Values(
    ModelCase{"xterm_80x25", Exact, ColourDepth::Sixteen, CursorShapes::Decscusr, true},
    ModelCase{"xterm_80x24", {24, 80}, ColourDepth::Sixteen, CursorShapes::Decscusr, true},
    ModelCase{"xterm_100x30", {30, 100}, ColourDepth::Sixteen, CursorShapes::Decscusr, true},
    ModelCase{"screen_without_bce_100x30", {30, 100}, ColourDepth::Sixteen, CursorShapes::Decscusr, false},
    ModelCase{"urxvt_cursor_in_the_cells", Exact, ColourDepth::Sixteen, CursorShapes::DrawnInCells, true},
    ModelCase{"linux_console_eight_colours", Exact, ColourDepth::Eight, CursorShapes::LinuxConsole, true}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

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
  // 23 rows are one short of the 24 needed. TerminalSize has rows first, but the notice names
  // columns first, hence 80x23.
  const std::string notice = renderer.Render(FrameOf(screen), small);
  EXPECT_NE(notice.find("at least 80x24; this terminal is 80x23."), std::string::npos) << notice;
  EXPECT_NE(notice.find("\x1b[?25l"), std::string::npos);
  screen.Write("typed meanwhile");
  // Text typed while the notice stands is not sent, yet it must not be lost: the repaint after the
  // terminal grows has to show it, with the cursor visible again.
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
  // A move to row 25 would begin with ESC [ 25. The hidden cursor's ESC [ ?25l does not match,
  // because of the question mark.
  EXPECT_EQ(out.find("\x1b[25"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1b[?25l"), std::string::npos) << out;
  screen.Locate(25, 20);
  screen.Write("x");
  screen.Locate(3, 3);
  // The x in row 25 changes a cell that is not shown, so it sends nothing. The cursor is moved
  // before it is made visible, so it does not appear at its old place first.
  EXPECT_EQ(renderer.Render(FrameOf(screen), short24), "\x1b[3;3H\x1b[?25h");
}

TEST(RendererSmallTerminal, NoticeNeverWrapsOnANarrowTerminal) {
  Screen screen;
  ScreenRenderer renderer(ColourDepth::Sixteen, CursorShapes::Decscusr);
  const std::string out = renderer.Render(FrameOf(screen), TerminalSize{25, 30});
  // What follows the J that ends the last erase is the notice itself, cut to 29 characters: one
  // less than the width, so the last column is not filled.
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
    // The first frame is a full repaint, so the block shape is merely looked for in it; the later
    // ones change the cursor alone and are compared whole.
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
  // Moving a painted cursor changes two cells: the a goes back to grey on black, then the b is
  // drawn in reverse.
  screen.Locate(1, 2);
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\r\x1b[37;40ma\x1b[30;47mb");
  screen.SetCursorShape(CursorShape::Insert);  // an underline
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[D\x1b[37;40;4mb");
  screen.Write("c");  // typing over the cursor's cell draws the cursor again after it
  // The terminal's cursor stands after the b, so one step back reaches it. The c is written
  // without the underline, and the blank in column 3 then gets it as the new cursor.
  EXPECT_EQ(renderer.Render(FrameOf(screen), Exact), "\x1b[D\x1b[24mc\x1b[4m ");
}

// kitty's DECRC brings back the shape DECSC saved, so the shape changes only after it.
TEST_F(Renderer, CursorShapeChangesAfterTheCursorIsRestoredNeverBetween) {
  screen.Locate(5, 10);
  Draw();
  screen.Locate(24, 9);
  screen.Write("9");
  screen.Locate(5, 10);
  // The shape is set before the frame is drawn, together with the changed digit, so the place of
  // ESC [ 3 q after ESC 8 is the renderer's doing.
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
  // The row is laid over a copy of the frame and the Screen keeps its message, so rendering the
  // Screen again is enough to put it back. Attribute 0x30 is black on PC colour 3, cyan: 30;46.
  // The text is seven characters, which puts the cursor in column 8.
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
