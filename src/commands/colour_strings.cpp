/*
 * Keeps colour strings aligned with edited text; positions are clamped or tested first, because
 * std::string throws on a start beyond its end.
 */
#include "commands/colour_strings.h"

#include <algorithm>

#include "frame/document_store.h"

bool IsPerCharacter(std::string_view colours) {
  // The cast matters where char is signed: a uniform code such as 131 would otherwise read as
  // negative.
  return colours.empty() || !IsUniform(static_cast<uint8_t>(colours[0]));
}

std::string ColourSlice(std::string_view colours, std::size_t from, std::size_t count) {
  if (from >= colours.size()) return {};
  return std::string(colours.substr(from, count));
}

void InsertColours(std::string& colours, std::size_t at, std::string_view codes) {
  colours.insert(std::min(at, colours.size()), codes);
}

void EraseColours(std::string& colours, std::size_t at, std::size_t count) {
  if (at >= colours.size()) return;
  // No code left would be a broken line, which the next redraw erases: the emptied line keeps
  // the colour of its first character as one uniform code.
  if (at == 0 && count >= colours.size())
    colours = UniformColour(UniformBase + static_cast<uint8_t>(colours[0]));
  else
    colours.erase(at, count);
}

void FillColours(std::string& colours, std::size_t from, std::size_t count, char code) {
  if (from >= colours.size()) return;
  std::fill_n(colours.begin() + static_cast<std::ptrdiff_t>(from), std::min(count, colours.size() - from), code);
}

void ReplaceInLine(std::string& text, std::string& colours, std::size_t at, std::size_t length,
                   std::string_view replacement) {
  text.replace(at, length, replacement);
  if (text.size() > MaxLineLength) text.resize(MaxLineLength);
  if (IsUniform(FirstColourByte(colours))) return;
  const char colour = at < colours.size() ? colours[at] : NewTextColour;
  // A broken string is filled up with white to index `at`, since replace throws on a start past
  // the end.
  if (colours.size() < at) colours.resize(at, NewTextColour);
  // With `at` 2, length 3 and five new characters, the codes at 2 to 4 give way to five copies of
  // the first.
  colours.replace(at, std::min(length, colours.size() - at), replacement.size(), colour);
  if (colours.size() > MaxLineLength) colours.resize(MaxLineLength);
}
