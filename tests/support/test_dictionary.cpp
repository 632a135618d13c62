/*
 * Writes a tiny Hunspell affix file and word list into a folder, then gives that folder to the
 * dictionary reader, all within the member initializers.
 */
#include "support/test_dictionary.h"

#include <fstream>

namespace {

std::filesystem::path WriteDictionary(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "qb_TEST.aff") << "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz'\n";
  // The first line is the number of words after it, here 15.
  std::ofstream(folder / "qb_TEST.dic")
      << "15\na\nand\nthe\ncat\nsat\non\nmat\ncolour\nword\nis\ndon't\ncaf\xC3\xA9\nred\ngreen\nend\n";
  return folder;
}

}  // namespace

TestDictionary::TestDictionary(const std::filesystem::path& folder) : dictionaries(std::vector{WriteDictionary(folder)}) {}

// own is declared before dictionaries, so its folder exists before anything is written.
TestDictionary::TestDictionary()
    : own(std::in_place, "qb-dictionary"), dictionaries(std::vector{WriteDictionary(own->Path())}) {}
