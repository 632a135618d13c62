// A document as text with ANSI colour sequences, for `less -R` and `cat` on a terminal:
// the sixteen colours as foreground colours of the terminal's palette, blinking as blink,
// code page 437 as UTF-8; each line ends with a reset.
#pragma once
#include <string>
#include <vector>

#include "convert/coloured_lines.h"

std::string AnsiOf(const std::vector<ColouredLine>& lines);
