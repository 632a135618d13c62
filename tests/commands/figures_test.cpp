/*
 * Checks the two directions between text and numbers: ReadFigure takes the number a text begins
 * with, and NumberForm writes a number out for display. Both report what they cannot represent as
 * an Overflow error, which ErrorOf catches for comparison.
 */
#include "commands/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/error_of.h"

namespace {

struct Reading {
  const char* text;
  double value;
};

// Blanks, tabs and line ends are skipped even inside a number, so "3e 2" is 300. Reading stops at
// the first character that does not fit: "1,000" is 1, and an exponent without digits is ignored.
// Text without a number gives 0. "&H" and "&O" values are signed 16-bit, which makes "&HFFFF" -1.
TEST(ReadFigure, ReadsTheNumberThePieceOfTextBeginsWith) {
  const Reading cases[] = {
      {"12.50", 12.5},     {"7", 7},           {"-3", -3},         {"  +4", 4},
      {"1 000", 1000},     {"1\t2\n3", 123},   {"- 5", -5},        {"1.2.3", 1.2},
      {".25", 0.25},       {"-.5", -0.5},      {"5.", 5},          {"007", 7},
      {"1E3", 1000},       {"1e-2", 0.01},     {"2D+3", 2000},     {"1d10", 1e10},
      {"1E", 1},           {"1E+", 1},         {"3e 2", 300},      {"12abc", 12},
      {"1,000", 1},        {"$5", 0},          {"abc", 0},         {"", 0},
      {".", 0},            {"+", 0},           {"-", 0},           {"0", 0},
      {"&H1F", 31},        {"&h ff", 255},     {"&HFFFF", -1},     {"&H7FFF", 32767},
      {"&O17", 15},        {"&17", 15},        {"&18", 1},         {"&H", 0},
      {"&X1", 0},          {"&", 0},           {"1D-400", 0},      {"0.000000000000000000001", 1e-21},
      {"123456789012345678", 123456789012345678.0},
  };
  for (const Reading& c : cases) EXPECT_EQ(ReadFigure(c.text), c.value) << '"' << c.text << '"';
}

// "&H10000" and "&O200000" are both 65536, one more than 16 bits hold. A number too small, such as
// "1D-400" above, becomes 0 instead.
TEST(ReadFigure, AFigureTooLargeToHoldIsAnOverflow) {
  for (const char* text : {"1D400", "2E308", "&H10000", "&O200000", "9e99999999999999999999"})
    EXPECT_EQ(ErrorOf([&] { ReadFigure(text); }), Errors::Overflow) << text;
  EXPECT_EQ(ReadFigure("1.7976931348623157E308"), std::numeric_limits<double>::max());
}

struct Form {
  double value;
  const char* shown;
};

// A blank stands where a minus would, and no 0 precedes the point. Digits are rounded to sixteen,
// so 0.1 + 0.2 shows as .3. The D form begins where sixteen places no longer suffice: 1e15 and
// 1e-16 are written out, 1e16 and 1e-17 are not.
TEST(NumberForm, ShowsTheSignPlaceAndSixteenSignificantDigits) {
  const Form cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {16.5, " 16.5"},
      {-3, "-3"},
      {30, " 30"},
      {0.25, " .25"},
      {-0.25, "-.25"},
      {1.0 / 3, " .3333333333333333"},
      {2.0 / 3, " .6666666666666666"},  // 0.66666666666666663
      {0.0001, " .0001"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {1.5e-17, " 1.5D-17"},
      {1e15, " 1000000000000000"},
      {9999999999999998, " 9999999999999998"},
      {1e16, " 1D+16"},
      {1.5e20, " 1.5D+20"},
      {1e20, " 1D+20"},
      {-1.25e100, "-1.25D+100"},
      {123456789.123456789, " 123456789.1234568"},
      {0.1 + 0.2, " .3"},
      {12.5 + 7 - 3, " 16.5"},
      {std::numeric_limits<double>::max(), " 1.797693134862316D+308"},
  };
  for (const Form& c : cases) EXPECT_EQ(NumberForm(c.value), c.shown) << c.value;
}

TEST(NumberForm, NeverShowsInfinityOrNotANumber) {
  for (double value : {INFINITY, -INFINITY, NAN})
    EXPECT_EQ(ErrorOf([&] { NumberForm(value); }), Errors::Overflow) << value;
}

}  // namespace
