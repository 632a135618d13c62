#include "commands/spelling_words.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t LongestAbbreviation = 4;

bool IsCapital(uint8_t c) {
  // Ç Ä Å É Æ Ö Ü Ñ
  constexpr std::string_view AccentedCapitals = "\x80\x8E\x8F\x90\x92\x99\x9A\xA5";
  return (c >= 'A' && c <= 'Z') || AccentedCapitals.find(static_cast<char>(c)) != std::string_view::npos;
}

// Letters of code page 437: ASCII, the accented letters from Ç to Ü and from á to Ñ, and ß.
bool IsLetter(uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 128 && c <= 154) || (c >= 160 && c <= 165) || c == 225;
}

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(uint8_t c) { return IsLetter(c) || IsDigit(c); }

uint8_t At(std::string_view line, std::size_t i) { return static_cast<uint8_t>(line[i]); }

}  // namespace

std::vector<WordPlace> WordsToCheck(std::string_view line) {
  std::vector<WordPlace> words;
  if (!line.empty() && line[0] == '~') return words;
  for (std::size_t i = 0; i < line.size();) {
    if (!IsWordCharacter(At(line, i))) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    // An apostrophe belongs to the word only between two of its characters ("don't").
    while (i < line.size() && (IsWordCharacter(At(line, i)) ||
                               (line[i] == '\'' && i + 1 < line.size() && IsWordCharacter(At(line, i + 1)))))
      ++i;
    const std::string_view word = line.substr(start, i - start);
    const bool holdsDigit = std::any_of(word.begin(), word.end(), [](char c) { return IsDigit(static_cast<uint8_t>(c)); });
    const bool abbreviation = word.size() <= LongestAbbreviation && std::all_of(word.begin(), word.end(), [](char c) {
                                return IsCapital(static_cast<uint8_t>(c));
                              });
    if (!holdsDigit && !abbreviation) words.push_back({start, word.size()});
  }
  return words;
}
