// A few thousand keys of the editing commands, drawn with a fixed seed, in rounds over a fresh
// small document with marks set (the keys that replace every line, Alt-R and Alt-=, are rare,
// so that most keys meet lines of both colour forms): after every key each line's colours are in step with its text, no line is
// longer than 80, every line can still be painted, and no slot beyond Capacity has changed.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/editor_test.h"

namespace {

// The seed is fixed so that a failing run can be repeated. It holds only for the same standard
// library, because uniform_int_distribution may turn the same generator output into other numbers
// elsewhere.
constexpr unsigned Seed = 20261222;
constexpr int Rounds = 10, KeysPerRound = 400;
constexpr int SmallCapacity = 40;

const std::vector<std::string> CommandKeys = {
    "Shift-F10", "Alt-T", "Alt-G", "Alt-M", "Alt-1", "Alt-2", "Alt-3", "Alt-4", "Alt-5", "Alt-6",
    "Alt-7",     "Alt-8", "Alt-9", "Alt-O", "Alt-B", "Alt-U", "Shift-F3", "Shift-F4", "Shift-F5"};
const std::vector<std::string> AskingKeys = {"Alt-F", "Alt-D", "Alt-I", "Alt-C", "Alt-P"};
// F1 and F2 stand here twice, so each is drawn 2 times in 16 and the marks keep moving during a
// round.
const std::vector<std::string> OtherKeys = {"F1", "F1", "F2", "F2", "F3", "F4", "Up", "Down", "Left", "Right",
                                            "End", "Home", "PgUp", "PgDn", "Ctrl-End", "Enter"};

// The one source of chance for both keys and documents. Everything draws from the same generator,
// so one draw more or less anywhere changes all keys and lines after it.
class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  // One command with its answer, or one key that moves, marks or edits around it.
  std::vector<std::string> Next() {
    // The limits are running totals in percent: 35 plain commands, 20 commands with an answer, 1
    // rare key, 9 letters and 35 other keys.
    const int kind = Between(0, 99);
    if (kind < 35) return {Pick(CommandKeys)};
    if (kind < 55) return Asking(Pick(AskingKeys));
    if (kind < 56) {
      const int rare = Between(0, 2);
      return rare == 0 ? std::vector<std::string>{"Alt-R"}
                       : rare == 1 ? std::vector<std::string>{"Alt-W"} : Asking("Alt-equals");
    }
    if (kind < 65) return {std::string(1, static_cast<char>(Between('a', 'z')))};
    return {Pick(OtherKeys)};
  }

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  const std::string& Pick(const std::vector<std::string>& keys) {
    return keys[static_cast<std::size_t>(Between(0, static_cast<int>(keys.size()) - 1))];
  }
  std::vector<std::string> Asking(const std::string& key) {
    std::vector<std::string> keys = {key};
    // The answer may be empty, which leaves a bare Enter, and the numbers run from below zero to
    // past the 80 columns. The answer 12 to Alt-D becomes the keys Alt-D, 1, 2, Enter.
    std::string answer = keys[0] == "Alt-F" ? std::string(static_cast<std::size_t>(Between(0, 6)), 'F')
                                            : std::to_string(Between(-3, 90));
    for (char c : answer) keys.emplace_back(1, c);
    keys.emplace_back("Enter");
    return keys;
  }
  std::mt19937 random_;
};

void RandomDocument(Session& s, RandomKeys& random) {
  for (int n = 1; n <= 30; ++n) {
    std::string text(static_cast<std::size_t>(random.Between(1, 80)), ' ');
    for (char& c : text) c = static_cast<char>(random.Between(0, 3) == 0 ? ' ' : random.Between('A', 'Z'));
    std::string colours;
    if (random.Between(0, 1) == 0) {
      colours = Uniform(random.Between(1, 15));
    } else {
      // Per-character colours may run up to three longer than the text. Fault accepts that and
      // objects only to shorter ones.
      colours.resize(text.size() + static_cast<std::size_t>(random.Between(0, 3)));
      for (char& c : colours) c = static_cast<char>(random.Between(0, 31));
    }
    s.SetLine(n, text, colours);
  }
}

// What is wrong with the store, or nothing.
std::string Fault(const Editor& ed, const std::vector<std::string>& slotsBeyond) {
  for (int n = 1; n <= ed.Capacity; ++n) {
    const std::string_view text = ed.TextLines(n);
    const std::string_view colours = ed.ColourLines(n);
    const std::string line = "line " + std::to_string(n) + ": ";
    if (text.size() > 80) return line + "longer than 80";
    if (text == "IFC: line erased by Quillbright") return line + "erased by the line repair";
    // This must come before colours[0] is read, which an empty view does not have.
    if (colours.empty()) return line + "no colour string";
    // Without the cast, codes 128 to 131 would be negative where char is signed and would miss the
    // uniform branch.
    const int first = static_cast<uint8_t>(colours[0]);
    if (first >= 100) {
      if (first > 131) return line + "uniform code " + std::to_string(first);
      continue;
    }
    if (colours.size() < text.size()) return line + "colour string shorter than the text";
    for (char c : colours)
      if (static_cast<uint8_t>(c) > 31) return line + "colour " + std::to_string(static_cast<uint8_t>(c));
  }
  for (int n = ed.Capacity + 1; n <= ed.TextLines.Last(); ++n)
    if (ed.TextLines(n) != slotsBeyond[static_cast<std::size_t>(n)] || !ed.ColourLines(n).empty())
      return "slot " + std::to_string(n) + " beyond Capacity changed";
  return "";
}

TEST(RandomEditing, EveryKeyLeavesTheStoreInStep) {
  Session s;
  s.Customise({{8, "30000"}, {9, std::to_string(SmallCapacity)}, {20, "5"}});
  s.Boot();
  RandomKeys random(Seed);
  // One element more than the last slot, so that a slot's number is its index. The copy is taken
  // once, before the first round, so a change made in any round is found.
  std::vector<std::string> slotsBeyond(static_cast<std::size_t>(s.ed.TextLines.Last()) + 1);
  for (int n = SmallCapacity + 1; n <= s.ed.TextLines.Last(); ++n) slotsBeyond[static_cast<std::size_t>(n)] = s.ed.TextLines(n);

  std::deque<std::string> recent;
  for (int round = 1; round <= Rounds; ++round) {
    RandomDocument(s, random);
    s.Press({"Esc", "PgUp"});
    MarkBlock(s, random.Between(1, 8), random.Between(1, 80), random.Between(5, 21), random.Between(1, 80));
    // The count rises in the inner loop, so a command is never parted from its answer and a round
    // may run a few keys past 400.
    for (int pressed = 0; pressed < KeysPerRound;) {
      for (const std::string& key : random.Next()) {
        s.Press({key});
        ++pressed;
        recent.push_back(key);
        if (recent.size() > 24) recent.pop_front();
        const std::string fault = Fault(s.ed, slotsBeyond);
        if (fault.empty()) continue;
        std::string keys;
        for (const std::string& k : recent) keys += k + " ";
        // FAIL returns from the test, so the report is about the first key after which the store
        // was wrong.
        FAIL() << fault << "\nin round " << round << " after key " << pressed << " (seed " << Seed
               << "); the last keys: " << keys;
      }
    }
  }
  EXPECT_FALSE(s.Ended());
}

}  // namespace
