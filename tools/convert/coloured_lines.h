// A document as the converters see it: each line's text with one colour per character
// (0..15, or 16..31 blinking), taken from the document store after a load.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct Editor;

struct ColouredLine {
  std::string text;     // code page 437
  std::string colours;  // one byte per byte of text
};

// The colour the editor paints a character of white when its colour string holds none that is valid.
constexpr int FallbackColour = 7;

// Lines 1 to LastLine; a vacant slot gives an empty line.
std::vector<ColouredLine> ColouredLines(Editor& ed);

// Calls run(text, colour) for each stretch of one colour, left to right.
template <typename Run>
void ForEachColourRun(const ColouredLine& line, Run run) {
  for (std::size_t from = 0; from < line.text.size();) {
    std::size_t to = from + 1;
    while (to < line.text.size() && line.colours[to] == line.colours[from]) ++to;
    run(std::string_view(line.text).substr(from, to - from), static_cast<int>(line.colours[from]));
    from = to;
  }
}
