// Reading a number at the start of a text, as the settings and marker files hold them, and
// writing a whole number as the screen shows numbers.
#pragma once
#include <string>
#include <string_view>

// The number the text begins with: leading blanks skipped, an optional sign, digits with an
// optional fraction and exponent; reading stops at the first character that does not fit.
// A text that does not begin with a number gives 0.
double NumberValue(std::string_view text);

// A blank (or a minus sign), the digits and a blank: " 60 ", "-3 ".
std::string ScreenNumber(int value);
