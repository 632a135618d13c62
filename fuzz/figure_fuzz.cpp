// Figures from outside: the input is the text of a document line as Alt-A and Alt-X read it.
// Reading never gives anything but a finite number or the overflow error, the number form
// of what was read is at most 23 characters with its sign place, and reading that form back
// gives the number again to 16 significant digits.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/figures.h"
#include "frame/error_number.h"
#include "support/require.h"

namespace {

constexpr std::size_t LongestForm = 23;  // -1.234567890123456D+308

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  try {
    value = ReadFigure(text);
  } catch (const ErrorNumber& error) {
    Require(error.number == Errors::Overflow, "a figure raised another error than 6");
    return 0;
  }
  Require(std::isfinite(value), "a figure read as infinity or not a number");
  const std::string form = NumberForm(value);
  Require(form.size() >= 2 && form.size() <= LongestForm, "a number form of a wrong length");
  Require(form[0] == (value < 0 ? '-' : ' '), "a wrong sign place");
  double again = 0;
  try {
    again = ReadFigure(form);
  } catch (const ErrorNumber&) {
    // Rounded to 16 digits, the largest numbers lie past the largest that can be held.
    Require(std::fabs(value) > 1.797693134862315e308, "a number form that reads back as too large");
    return 0;
  }
  if (std::fabs(value) >= DBL_MIN)
    Require(std::fabs(again - value) <= 1e-15 * std::fabs(value), "a number form that reads back as another number");
  return 0;
}
