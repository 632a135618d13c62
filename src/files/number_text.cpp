/*
 * Turns the start of a text into a number in one pass from left to right, without reporting
 * errors, and formats whole numbers for display.
 */
#include "files/number_text.h"

#include <cctype>
#include <algorithm>
#include <cmath>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

double NumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  bool anyDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10, anyDigit = true) value += (text[i] - '0') * scale;
  }
  // A lone sign or point ends here as 0; ".5" and "5." both count as numbers.
  if (!anyDigit) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    int exponent = 0;
    bool anyExponentDigit = false;
    // The cap keeps a long exponent from overflowing the int; 400 is already beyond the range of a
    // double.
    for (; j < text.size() && IsDigit(text[j]); ++j, anyExponentDigit = true) exponent = std::min(exponent * 10 + (text[j] - '0'), 400);
    // "12.5E1X" gives 12.5 * 10 = 125, while "12E" has no exponent digits and stays 12.
    if (anyExponentDigit) value *= std::pow(10.0, negativeExponent ? -exponent : exponent);
  }
  return negative ? -value : value;
}

std::string ScreenNumber(int value) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}
