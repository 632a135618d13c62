// Reading a number at the start of a text, as the settings and marker files hold them.
#pragma once
#include <string_view>

// The number the text begins with: leading blanks skipped, an optional sign, digits with an
// optional fraction and exponent; reading stops at the first character that does not fit.
// A text that does not begin with a number gives 0.
double NumberValue(std::string_view text);
