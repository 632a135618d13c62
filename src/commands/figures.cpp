/*
 * Turns text into doubles and doubles into the text in which they are shown. ReadFigure first
 * drops blanks, tabs and line feeds, then hands the rest to IntegerConstant if it begins with &
 * and to DecimalNumber otherwise. NumberForm goes the other way and lays out the digits itself
 * from a scientific rendering. The functions share no state; a figure too large, or a value that
 * is not finite, leaves as the exception thrown by Overflow.
 */
#include "commands/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "frame/error_number.h"

namespace {

constexpr int SignificantDigits = 16;
// Decimal exponents beyond these lie far outside what a double holds.
constexpr long LargestExponent = 400, SmallestExponent = -400;
// A written exponent is counted up to this, so that a long run of digits cannot overflow.
constexpr long ExponentCeiling = 1'000'000;

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void Overflow() { throw ErrorNumber{Errors::Overflow}; }

int DigitValue(char c, int base) {
  int value = -1;
  if (IsDigit(c)) value = c - '0';
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  // A digit beyond the base counts as no digit: 8 in base 8 gives -1, which ends the constant.
  return value < base ? value : -1;
}

// After the "&": H and hexadecimal digits, or an optional O and octal digits.
double IntegerConstant(std::string_view text) {
  // Octal unless an H follows: 17 and O17 both give 15, H17 gives 23.
  int base = 8;
  if (!text.empty() && (text[0] == 'H' || text[0] == 'h')) {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text[0] == 'O' || text[0] == 'o')) {
    text.remove_prefix(1);
  }
  uint32_t value = 0;
  for (char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) break;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    // Tested after each digit, so value is at most 65535 before the next step and the 32-bit
    // product cannot wrap.
    if (value > UINT16_MAX) Overflow();
  }
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// Digits, one point and an exponent, read as the value 0.<digits> times ten to `exponent`.
double DecimalNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  long exponent = 0;
  bool point = false, anyDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      anyDigit = true;
      // Leading zeros never enter digits, they only lower the exponent once the point is passed:
      // 12.5 gives 125 with exponent 2, and 0.05 gives 5 with exponent -1.
      if (digits.empty() && c == '0') {
        if (point) --exponent;  // a leading zero after the point
      } else {
        digits += c;
        if (!point) ++exponent;
      }
    } else {
      break;
    }
  }
  // Leaves before the exponent is read, so 0E999 is 0 and not an overflow.
  if (!anyDigit || digits.empty()) return 0;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    long written = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) written = std::min(written * 10 + (text[i] - '0'), ExponentCeiling);
    exponent += negativeExponent ? -written : written;
  }
  if (exponent > LargestExponent) Overflow();
  if (exponent < SmallestExponent) return 0;
  const std::string number = "0." + digits + "e" + std::to_string(exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // The same error code reports too large and too small; the sign of the exponent tells them
    // apart.
    if (exponent > 0) Overflow();
    return 0;  // too small to hold: nothing
  }
  return negative ? -value : value;
}

}  // namespace

double ReadFigure(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (!IsSkipped(c)) kept += c;
  if (!kept.empty() && kept[0] == '&') return IntegerConstant(std::string_view(kept).substr(1));
  return DecimalNumber(kept);
}

std::string NumberForm(double value) {
  if (!std::isfinite(value)) Overflow();
  if (value == 0) return " 0";
  // d.ddddddddddddddde+xx: the value rounded to 16 significant digits.
  char scientific[32];
  const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                     std::chars_format::scientific, SignificantDigits - 1);
  const std::string_view form(scientific, static_cast<std::size_t>(written.ptr - scientific));
  const auto e = form.find('e');
  // Joins the digit before the point with the 15 after it. The value is not zero here, so
  // stripping the trailing zeros leaves at least one digit.
  std::string digits = std::string(1, form[0]) + std::string(form.substr(2, e - 2));
  digits.erase(digits.find_last_not_of('0') + 1);
  const int exponent = std::atoi(std::string(form.substr(e + 1)).c_str());
  const int count = static_cast<int>(digits.size());

  std::string shown(1, value < 0 ? '-' : ' ');
  // The places needed after the point are count - 1 - exponent. One third has 16 digits and
  // exponent -1, so 16 places, and stays plain; one thirtieth has exponent -2, needs 17 and takes
  // the D form.
  const bool plain = exponent < SignificantDigits && count - 1 - exponent <= SignificantDigits;
  if (plain && exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    shown += digits.substr(0, whole);
    if (digits.size() > whole) shown += "." + digits.substr(whole);
    else shown += std::string(whole - digits.size(), '0');
  } else if (plain) {
    shown += "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    shown += digits.substr(0, 1);
    if (count > 1) shown += "." + digits.substr(1);
    const std::string power = std::to_string(std::abs(exponent));
    shown += std::string("D") + (exponent < 0 ? '-' : '+') + (power.size() < 2 ? "0" : "") + power;
  }
  return shown;
}
