// Lines longer than a page row broken into rows of their own, as a text file is taken in and
// as a paste of lines goes into the document.
#pragma once
#include <string>
#include <vector>

// Adds `line` to `lines` in pieces of at most 80 characters, each broken after the last word
// that fits, or at column 80 when no blank is there; the blanks at a break are dropped. An
// empty line is added as the editor's blank line.
void AddWrapped(std::string line, std::vector<std::string>& lines);
