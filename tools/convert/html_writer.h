// A document as one HTML page: the text in a <pre> on black, each stretch of one colour a
// <span> of its palette class, blinking as a CSS animation, code page 437 shown as Unicode.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "convert/coloured_lines.h"

std::string HtmlOf(const std::vector<ColouredLine>& lines, std::string_view title);
