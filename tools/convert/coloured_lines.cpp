/*
 * Finds the last line, then copies each stored line with its colours expanded to one byte per
 * character.
 */
#include "convert/coloured_lines.h"

#include "frame/editor.h"

namespace {

constexpr int HighestColour = 31;

// Per-character colours from a colour string in either form.
std::string ColoursOf(std::string_view text, std::string_view colours) {
  const int first = colours.empty() ? FallbackColour : static_cast<unsigned char>(colours[0]);
  if (IsUniform(first)) {
    // A uniform code holds UniformBase plus the colour; an offset above 31 falls back to white.
    const int colour = first - UniformBase <= HighestColour ? first - UniformBase : FallbackColour;
    return std::string(text.size(), static_cast<char>(colour));
  }
  std::string each(text.size(), static_cast<char>(FallbackColour));
  // A short colour string leaves the rest white; the result is as long as the text, as
  // ForEachColourRun needs.
  for (std::size_t i = 0; i < text.size() && i < colours.size(); ++i)
    if (static_cast<unsigned char>(colours[i]) <= HighestColour) each[i] = colours[i];
  return each;
}

}  // namespace

std::vector<ColouredLine> ColouredLines(Editor& ed) {
  FindLastLine(ed);
  std::vector<ColouredLine> lines;
  for (int n = 1; n <= ed.LastLine; ++n) {
    const std::string_view text = ed.TextLines(n);
    if (IsVacant(text)) lines.push_back({});
    else lines.push_back({std::string(text), ColoursOf(text, ed.ColourLines(n))});
  }
  return lines;
}
