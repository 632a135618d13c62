/*
 * Finds Hunspell dictionaries in a list of folders and checks words in code page 437 against them.
 * Resolve settles on a language name, and Open has Find turn it into the path of an .aff and .dic
 * pair for a speller to load. Each word goes through UTF-8 into the dictionary's own encoding, and
 * suggestions take the same way back. A word that cannot be converted counts as misspelt unless it
 * has been learned.
 */
#include "platform/spelling/hunspell_dictionaries.h"

#include <hunspell.hxx>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "frame/cp437.h"

namespace {

constexpr std::string_view FallbackLanguage = "en_US";

// A language is a name such as en_US or de_CH-frami: never a path.
bool IsLanguageName(std::string_view name) {
  // Without "/" and "." in the name, Find cannot be led out of its folders; an absolute name would
  // even replace the folder when joined to it.
  return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

// The language of the user's locale ("de_DE.UTF-8" and "de_DE@euro" are de_DE, and so is
// "de_DE"); nothing for C and POSIX.
std::string LocaleLanguage() {
  // The first variable that is set and not empty decides: LC_ALL=C gives nothing even when LANG is
  // de_DE.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    const std::string language(locale.substr(0, locale.find_first_of(".@")));
    if (language == "C" || language == "POSIX") return "";
    return language;
  }
  return "";
}

// Text from one character set to another; nothing when a character has no place in it.
class Recoder {
 public:
  Recoder(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Recoder() {
    if (Usable()) iconv_close(handle_);
  }
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;
  bool Usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> operator()(std::string_view text) {
    // Four bytes of room for each input byte; a result that still did not fit would make iconv
    // fail and give nothing.
    std::string in(text), out(text.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    // Puts the handle back into its initial state, since an earlier text that failed may have left
    // it midway.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    // Cuts off the unused room: 3 bytes that stay 3 bytes start with 16, leave 13 and end as 3.
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t handle_;
};

class HunspellSpeller : public Speller {
 public:
  explicit HunspellSpeller(const std::filesystem::path& stem)
      : hunspell_((stem.string() + ".aff").c_str(), (stem.string() + ".dic").c_str()),
        encoding_(hunspell_.get_dict_encoding()),
        utf8_(encoding_ == "UTF-8" || encoding_ == "utf-8"),
        toDictionary_(encoding_.c_str(), "UTF-8"),
        fromDictionary_("UTF-8", encoding_.c_str()) {}

  bool Knows(std::string_view word) override {
    const std::string key(word);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    const auto spelt = ToDictionary(word);
    // A word that cannot be converted is remembered as unknown too.
    return known_[key] = spelt && hunspell_.spell(*spelt);
  }

  std::vector<std::string> Suggest(std::string_view word, std::size_t count) override {
    std::vector<std::string> offered;
    const auto spelt = ToDictionary(word);
    if (!spelt) return offered;
    for (const std::string& suggestion : hunspell_.suggest(*spelt)) {
      if (offered.size() == count) break;
      // A suggestion that code page 437 cannot show is dropped without using up a place in the
      // count.
      if (auto shown = FromDictionary(suggestion)) offered.push_back(std::move(*shown));
    }
    return offered;
  }

  void Learn(std::string_view word) override {
    if (const auto spelt = ToDictionary(word)) hunspell_.add(*spelt);
    // Replaces a "not known" remembered from before, which Knows would otherwise go on returning.
    known_[std::string(word)] = true;
  }

 private:
  std::optional<std::string> ToDictionary(std::string_view cp437) {
    const std::string utf8 = Cp437ToUtf8(cp437);
    if (utf8_) return utf8;
    if (!toDictionary_.Usable()) return std::nullopt;
    return toDictionary_(utf8);
  }
  std::optional<std::string> FromDictionary(const std::string& text) {
    if (utf8_) return Utf8ToCp437(text);
    if (!fromDictionary_.Usable()) return std::nullopt;
    const auto utf8 = fromDictionary_(text);
    return utf8 ? Utf8ToCp437(*utf8) : std::nullopt;
  }

  // Members are initialised in this order: the encoding is read from the loaded dictionary, and
  // the flag and both converters need the encoding.
  Hunspell hunspell_;
  const std::string encoding_;
  const bool utf8_;
  Recoder toDictionary_, fromDictionary_;
  // Prose repeats its words: each is looked up once.
  std::unordered_map<std::string, bool> known_;
};

std::vector<std::filesystem::path> SystemFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* path = std::getenv("DICPATH"); path != nullptr) {
    std::string_view rest(path);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Empty entries are skipped: "a::b" gives a and b. These folders come before the fixed ones,
      // so their dictionaries win.
      if (colon != 0) folders.emplace_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* folder : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
    folders.emplace_back(folder);
  return folders;
}

}  // namespace

HunspellDictionaries::HunspellDictionaries() : HunspellDictionaries(SystemFolders()) {}

HunspellDictionaries::HunspellDictionaries(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::string HunspellDictionaries::Resolve(std::string_view setting) {
  // A language that was set is returned unchecked; if it has no dictionary, Open returns null.
  if (!setting.empty()) return std::string(setting);
  const std::string own = LocaleLanguage();
  return !own.empty() && Find(own) ? own : std::string(FallbackLanguage);
}

std::unique_ptr<Speller> HunspellDictionaries::Open(std::string_view language) {
  const auto stem = Find(language);
  if (!stem) return nullptr;
  return std::make_unique<HunspellSpeller>(*stem);
}

std::optional<std::filesystem::path> HunspellDictionaries::Find(std::string_view language) const {
  if (!IsLanguageName(language)) return std::nullopt;
  for (const auto& folder : folders_) {
    const std::filesystem::path stem = folder / language;
    std::error_code error;
    // Both files must be in the same folder. With an error code, a folder that cannot be examined
    // counts as a miss instead of throwing.
    if (std::filesystem::is_regular_file(stem.string() + ".aff", error) &&
        std::filesystem::is_regular_file(stem.string() + ".dic", error))
      return stem;
  }
  return std::nullopt;
}
