/*
 * Checks the text screen as a grid of 80 columns whose cells hold a character and its colours.
 * Writing advances the cursor and wraps it after column 80, and the current colours apply to what
 * is written next. Bad colours raise error 5.
 */
#include "frame/screen.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

TEST(Screen, WritingInColumn80MovesTheCursorToTheNextRow) {
  Screen screen;
  screen.Locate(10, 80);
  screen.Write("x");
  EXPECT_EQ(screen.ScreenRow(), 11);
  EXPECT_EQ(screen.ScreenCol(), 1);
  EXPECT_EQ(screen.At(10, 80).ch, 'x');
}

TEST(Screen, WriteLineEndingInColumn80MovesDownOnce) {
  Screen screen;
  // Ten characters from column 71 end exactly in column 80. The wrap already moves to row 4, so
  // the line end must not move on to row 5.
  screen.Locate(3, 71);
  screen.WriteLine("0123456789");
  EXPECT_EQ(screen.ScreenRow(), 4);
  EXPECT_EQ(screen.ScreenCol(), 1);
  screen.WriteLine("ab");
  EXPECT_EQ(screen.ScreenRow(), 5);
}

TEST(Screen, ColoursOutOfRangeRaiseError5AndChangeNothing) {
  Screen screen;
  // These differ from every value tried below, so a partly applied change would show.
  screen.SetColour(12, 3, 9);
  struct Colours {
    int foreground, background, border;
  };
  for (Colours c : {Colours{32, 0, 0}, {-1, 0, 0}, {7, 8, 0}, {7, 0, 16}})
    EXPECT_EQ(ErrorOf([&] { screen.SetColour(c.foreground, c.background, c.border); }), 5)
        << c.foreground << " " << c.background << " " << c.border;
  EXPECT_EQ(screen.Foreground(), 12);
  EXPECT_EQ(screen.Background(), 3);
  EXPECT_EQ(screen.Border(), 9);
}

TEST(Screen, BlinkingForegroundIsStoredInTheAttribute) {
  Screen screen;
  screen.SetColour(20, 1);
  screen.Write("a");
  const Cell cell = screen.At(1, 1);
  EXPECT_EQ(cell.Foreground(), 4);
  EXPECT_TRUE(cell.Blinking());
  EXPECT_EQ(cell.ForegroundCode(), 20);
  EXPECT_EQ(cell.Background(), 1);
}

TEST(Screen, WriteColouredGivesEachCharacterItsColourAndStopsAtABadOne) {
  Screen screen;
  screen.Locate(2, 79);
  // The octal-looking bytes are hexadecimal: 1, 31 (the highest foreground) and 12. Starting in
  // column 79 puts the third character on the next row.
  screen.WriteColoured("abc", std::string("\x01\x1f\x0c", 3), 0);
  EXPECT_EQ(screen.At(2, 79).ForegroundCode(), 1);
  EXPECT_EQ(screen.At(2, 80).ForegroundCode(), 31);
  EXPECT_EQ(screen.At(3, 1).ch, 'c');
  EXPECT_EQ(screen.Foreground(), 12);  // the last colour stays current
  // One string has a single colour for two characters; the other holds 0x20, which is 32 and out
  // of range.
  for (const std::string& colours : {std::string("\x01"), std::string("\x01\x20")})
    EXPECT_EQ(ErrorOf([&] { screen.WriteColoured("xy", colours, 0); }), 5) << colours.size();
}
