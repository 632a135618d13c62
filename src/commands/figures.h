// Figures in the text, as Alt-A, Alt-X, Alt-Q and Alt-S read them, and the number form in
// which every computed number is shown and kept. Pure: no editor state, no screen.
#pragma once
#include <string>
#include <string_view>

// The number a piece of text begins with. Blanks, tabs and line feeds are skipped wherever
// they stand (1 234 is 1234); then an optional sign, digits with at most one decimal point,
// and an optional exponent after E or D. &H starts a hexadecimal constant, &O or & and a
// digit an octal one; those are 16-bit integers (&HFFFF is -1). Reading stops at the first
// character that does not fit; text that does not begin with a number is 0. A figure too
// large to hold raises the overflow error (6).
double ReadFigure(std::string_view text);

// A space for zero and positive values or a minus sign, then the value to 16 significant
// digits without trailing zeros: plainly (no 0 before the point, no point for a whole
// number) when it needs at most 16 digits before the point and its last digit stands at
// most 16 places after it, otherwise as 1.5D+20. No trailing space: the screen adds one.
// A value that is not a finite number raises the overflow error (6).
std::string NumberForm(double value);
