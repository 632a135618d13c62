// Which dictionary the spelling check takes when CUST.QZ names none: the user's locale's
// language where one is installed, else en_US; whatever the locale is called.
#include "platform/spelling/hunspell_dictionaries.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "support/temporary_folder.h"

namespace {

// The locale variables for one test, put back as they were when it ends.
class Locale {
 public:
  explicit Locale(const char* all) {
    for (std::size_t i = 0; i < Names.size(); ++i)
      if (const char* value = getenv(Names[i])) old_[i] = value;
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    setenv("LC_ALL", all, 1);
  }
  ~Locale() {
    for (std::size_t i = 0; i < Names.size(); ++i)
      if (old_[i]) setenv(Names[i], old_[i]->c_str(), 1); else unsetenv(Names[i]);
  }

 private:
  static constexpr std::array<const char*, 3> Names = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 3> old_;
};

}  // namespace

TEST(HunspellDictionaries, AnyLocaleNameGivesItsLanguageOrTheFallback) {
  TemporaryFolder folder;
  for (const char* language : {"en_GB", "de_DE"})
    for (const char* end : {".aff", ".dic"}) std::ofstream(folder / (std::string(language) + end));
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {
      {"C", "en_US"},           {"POSIX", "en_US"},      {"C.UTF-8", "en_US"},
      {"en_GB", "en_GB"},       {"en_GB.UTF-8", "en_GB"}, {"de_DE@euro", "de_DE"},
      {"de_DE.ISO-8859-15@euro", "de_DE"}, {"", "en_US"}, {"fr_FR.UTF-8", "en_US"},
      {"../../etc/passwd", "en_US"},
  };
  HunspellDictionaries dictionaries({folder.Path()});
  for (const auto& c : cases) {
    const Locale locale(c.locale);
    EXPECT_EQ(dictionaries.Resolve(""), c.language) << "LC_ALL=" << c.locale;
  }
  const Locale locale("de_DE");
  EXPECT_EQ(dictionaries.Resolve("en_GB"), "en_GB");  // a setting wins over the locale
}
