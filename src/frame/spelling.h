// Spelling: what the editor asks of a spell-checking library. Words come and go in code page
// 437, the character set of the store; the back end converts them for its dictionaries.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Speller {
 public:
  virtual ~Speller() = default;
  virtual bool Knows(std::string_view word) = 0;
  // At most `count` suggestions, best first; none holds a character code page 437 lacks.
  virtual std::vector<std::string> Suggest(std::string_view word, std::size_t count) = 0;
  // The word counts as known from now on (the personal word list).
  virtual void Learn(std::string_view word) = 0;
};

class Dictionaries {
 public:
  virtual ~Dictionaries() = default;
  // The language that an empty setting stands for (the user's own, else en_US).
  virtual std::string Resolve(std::string_view setting) = 0;
  // The speller of an installed dictionary ("en_US"); nothing when none is installed.
  virtual std::unique_ptr<Speller> Open(std::string_view language) = 0;
};
