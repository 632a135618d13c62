// A spelling dictionary of a few words made for the tests, so that no test needs an installed
// language: "qb_TEST", read by the real Hunspell back end.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/spelling/hunspell_dictionaries.h"
#include "support/temporary_folder.h"

class TestDictionary {
 public:
  static constexpr const char* Language = "qb_TEST";
  // In a temporary folder of its own, or in `folder` (made if missing), which then outlives it.
  TestDictionary();
  explicit TestDictionary(const std::filesystem::path& folder);

  std::optional<TemporaryFolder> own;
  HunspellDictionaries dictionaries;
};
