// A document as plain UTF-8 text: the lines without their colours.
#pragma once
#include <string>
#include <vector>

#include "convert/coloured_lines.h"

std::string PlainTextOf(const std::vector<ColouredLine>& lines);
