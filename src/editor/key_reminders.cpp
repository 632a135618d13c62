/*
 * Turns a reminder row into one optional key per column, then looks up the column asked for. The
 * row is split into words, and each word is tried as a key name, a range or a comma list. A word
 * that parses as keys claims the words after it, up to the next that does. Nothing is kept between
 * calls.
 */
#include "editor/key_reminders.h"

#include <string>
#include <vector>

#include "frame/key_names.h"

namespace {

struct Word {
  std::size_t start = 0;
  // A view into the row passed in, so it must not outlive that text.
  std::string_view text;
};

std::vector<Word> WordsOf(std::string_view row) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < row.size();) {
    if (row[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(row.find(' ', i), row.size());
    words.push_back({i, row.substr(i, end - i)});
    i = end;
  }
  return words;
}

// "Shift+" at the head of a row: the modifier its key names take ("Shift-").
std::string RowModifier(std::string_view word) {
  // The word must be the modifier and "+" alone: "Shift+F1" gives no modifier.
  for (std::string_view modifier : {"Shift", "Ctrl", "Alt"})
    if (word.size() == modifier.size() + 1 && word.starts_with(modifier) && word.back() == '+') return std::string(modifier) + "-";
  return "";
}

// A command key by the name a reminder gives it; characters are typed, never reminded of.
std::optional<Key> ReminderKey(std::string_view name, const std::string& modifier) {
  if (name.empty()) return std::nullopt;
  std::string full(name);
  if (name == "=") full = "equals";
  if (name == "-") full = "minus";
  const bool ownModifier = name.starts_with("Shift-") || name.starts_with("Ctrl-") || name.starts_with("Alt-");
  // After "Shift+", "F8" is looked up as "Shift-F8", while "Alt-F10" keeps its own modifier.
  if (!ownModifier) full = modifier + full;
  const std::optional<Key> key = KeyByName(full);
  if (!key || !key->IsExtended()) return std::nullopt;
  return key;
}

// The keys a key word names, each with the characters of the word that stand for it.
struct NamedKeys {
  std::vector<Key> keys;
  // Exactly one entry per character, empty for a comma or a range's dash, since ReminderKeyAt
  // copies them to columns by position.
  std::vector<std::optional<Key>> byCharacter;
};

// A part of a list: one key, or a range of neighbouring scan codes ("F1-F5", "1-4").
bool AddPart(NamedKeys& named, std::string_view part, const std::string& modifier) {
  // The whole part comes first, so that the dash in "Alt-F10" is not taken for a range.
  if (const auto key = ReminderKey(part, modifier)) {
    named.keys.push_back(*key);
    named.byCharacter.insert(named.byCharacter.end(), part.size(), *key);
    return true;
  }
  for (std::size_t dash = part.find('-'); dash != std::string_view::npos; dash = part.find('-', dash + 1)) {
    const auto first = ReminderKey(part.substr(0, dash), modifier), last = ReminderKey(part.substr(dash + 1), modifier);
    // A range must rise and span at most ten scan codes; otherwise the next dash is tried.
    if (!first || !last || last->Scan <= first->Scan || last->Scan - first->Scan >= 10) continue;
    for (int scan = first->Scan; scan <= last->Scan; ++scan) named.keys.push_back(Key::Extended(static_cast<uint8_t>(scan)));
    named.byCharacter.insert(named.byCharacter.end(), dash, *first);
    named.byCharacter.push_back(std::nullopt);
    named.byCharacter.insert(named.byCharacter.end(), part.size() - dash - 1, *last);
    return true;
  }
  return false;
}

std::optional<NamedKeys> KeysOfWord(std::string_view word, const std::string& modifier) {
  NamedKeys named;
  for (std::size_t start = 0; start <= word.size();) {
    const std::size_t comma = std::min(word.find(',', start), word.size());
    // One bad part rejects the whole word, and so does a trailing comma, which leaves an empty
    // last part.
    if (!AddPart(named, word.substr(start, comma - start), modifier)) return std::nullopt;
    if (comma < word.size()) named.byCharacter.push_back(std::nullopt);
    start = comma + 1;
  }
  return named;
}

}  // namespace

std::optional<Key> ReminderKeyAt(std::string_view reminders, int col) {
  const std::vector<Word> words = WordsOf(reminders);
  if (words.empty() || col < 1) return std::nullopt;
  const std::string modifier = RowModifier(words[0].text);
  std::vector<std::optional<Key>> columns(reminders.size());
  const auto fill = [&](std::size_t from, std::size_t to, std::optional<Key> key) {
    for (std::size_t i = from; i < to; ++i) columns[i] = key;
  };
  for (std::size_t w = modifier.empty() ? 0 : 1; w < words.size();) {
    const auto named = KeysOfWord(words[w].text, modifier);
    if (!named) {
      ++w;  // words before the first key name stand for nothing
      continue;
    }
    std::size_t end = w + 1;
    while (end < words.size() && !KeysOfWord(words[end].text, modifier)) ++end;
    const std::size_t descriptions = end - w - 1;
    if (named->keys.size() == 1) {
      // A single key also owns the spaces between its words, but not those after the last one.
      fill(words[w].start, words[end - 1].start + words[end - 1].text.size(), named->keys[0]);
    } else {
      for (std::size_t i = 0; i < named->byCharacter.size(); ++i) columns[words[w].start + i] = named->byCharacter[i];
      // "F1-F5" names five keys, so five words after it are shared out in order; with four, those
      // words stay without a key.
      if (descriptions == named->keys.size())
        for (std::size_t d = 0; d < descriptions; ++d)
          fill(words[w + 1 + d].start, words[w + 1 + d].start + words[w + 1 + d].text.size(), named->keys[d]);
    }
    w = end;
  }
  if (static_cast<std::size_t>(col) > columns.size()) return std::nullopt;
  return columns[static_cast<std::size_t>(col - 1)];
}
