// The system's spelling dictionaries (the .aff and .dic pairs that the hunspell-* packages
// install), read by the Hunspell library.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/spelling.h"

class HunspellDictionaries : public Dictionaries {
 public:
  // The folders of $DICPATH (separated by colons), then the system's dictionary folders.
  HunspellDictionaries();
  explicit HunspellDictionaries(std::vector<std::filesystem::path> folders);

  // A setting names its language; an empty one is the user's locale where a dictionary for
  // it is installed, else en_US.
  std::string Resolve(std::string_view setting) override;
  std::unique_ptr<Speller> Open(std::string_view language) override;

 private:
  // LANGUAGE.aff and LANGUAGE.dic side by side, as one path without the extension.
  std::optional<std::filesystem::path> Find(std::string_view language) const;

  std::vector<std::filesystem::path> folders_;
};
