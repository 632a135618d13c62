// The words of a line that the spelling check looks at: runs of letters (code page 437's
// accented letters too) with apostrophes inside them. Words that hold digits, abbreviations
// in capitals of up to four letters and the print keyword lines (beginning with "~") are
// not spelling.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

struct WordPlace {
  std::size_t at = 0, length = 0;
  friend bool operator==(const WordPlace&, const WordPlace&) = default;
};

std::vector<WordPlace> WordsToCheck(std::string_view line);
