// The line step of the colour print: the keyword lines that steer a copy pass (page breaks,
// numbering, section label, title and its colour, margins, pitch, spacing, copies, the ruled
// line), the printer colour of each line, and every control sequence the colour print sends.
#pragma once
#include <cstdint>
#include <string_view>

class PrintPass;

// The number a keyword's text reads as (leading blanks skipped, up to the first character that
// cannot belong to it, 0 when there is none), to the nearest whole number; error 6 outside
// the 16-bit range.
int16_t KeywordValue(std::string_view text);

// Document line `line` through the keywords to the printers; false when it was skipped
// (hidden by its "~", or an "R" line).
bool PrintLine(PrintPass& job, int line);
