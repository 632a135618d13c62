// The spelling check (Alt-K) with the installed American English dictionary: a full store of
// 1246 lines of prose checked to its end with nothing misspelt (the speller opened afresh for
// each run, so nothing is known in advance), the next misspelt word found on the page, and
// the first Alt-K's loading of the dictionary. Screen model included, terminal excluded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/startup.h"
#include "commands/spell_check.h"
#include "frame/editor.h"
#include "platform/spelling/hunspell_dictionaries.h"
#include "support/session.h"

namespace {

// The shipped store of 1249 slots, full: 1246 lines before its reserve.
constexpr int ShippedCapacity = 1249, FullStore = ShippedCapacity - 3;
const std::vector<std::string> Words = {
    "the",     "letter",  "arrived", "on",       "a",       "quiet",   "morning", "and",      "we",
    "read",    "it",      "twice",   "before",   "anyone",  "spoke",   "about",   "what",     "should",
    "happen",  "next",    "with",    "garden",   "house",   "money",   "our",     "friends",  "were",
    "waiting", "for",     "news",    "from",     "city",    "while",   "rain",    "fell",     "over",
    "fields",  "of",      "green",   "barley",   "printer", "paper",   "document", "finally", "decided",
    "to",      "answer",  "every",   "question", "clearly", "honest",  "words",   "tomorrow", "evening"};

// A line of prose: words of the list in an order of its own, up to about 70 characters.
std::string ProseLine(int n) {
  std::string line;
  for (std::size_t i = 0; line.size() < 65; ++i) {
    line += Words[(static_cast<std::size_t>(n) * 7 + i * 13) % Words.size()];
    line += i % 6 == 5 ? ". " : " ";
  }
  return line.substr(0, line.size() - 1);
}

Session& ProseSession() {
  static Session session;
  static HunspellDictionaries dictionaries;
  static bool started = false;
  if (!started) {
    session.Customise({{9, std::to_string(ShippedCapacity)}});
    session.Call([] { StartUp(session.ed); }, {"Enter"});
    session.ed.dictionaries = &dictionaries;
    session.ed.ExtraSettings["SPELL"] = "en_US";
    for (int n = 1; n <= FullStore; ++n) session.SetLine(n, ProseLine(n), std::string(1, static_cast<char>(UniformBase + 7)));
    started = true;
  }
  return session;
}

bool HasEnglish(benchmark::State& state) {
  if (HunspellDictionaries().Open("en_US")) return true;
  state.SkipWithError("the en_US dictionary (hunspell-en-us) is not installed");
  return false;
}

void CheckFullStoreOfProse(benchmark::State& state) {
  if (!HasEnglish(state)) return;
  Session& s = ProseSession();
  for (auto _ : state) {
    state.PauseTiming();
    s.ed.speller = s.ed.dictionaries->Open("en_US");
    s.ed.BlockStart = s.ed.BlockEnd = 0;
    s.ed.CurrentLine = s.ed.CursorCol = 1;
    s.console.Load({});  // a question about a word would end the run
    state.ResumeTiming();
    try {
      benchmark::DoNotOptimize(CheckSpelling(s.ed));
    } catch (const ConsoleClosed&) {
      state.SkipWithError(("misspelt: " + s.Row(22)).c_str());
      break;
    }
  }
}
BENCHMARK(CheckFullStoreOfProse)->Unit(benchmark::kMillisecond);

// From Alt-K to the misspelt word shown on the page (its suggestions follow), and with them.
void NextMisspeltWordOnThePage(benchmark::State& state, bool withSuggestions) {
  if (!HasEnglish(state)) return;
  Session& s = ProseSession();
  const std::string kept(s.ed.TextLines(15));
  s.SetLine(15, "the lettre arrived", std::string(1, static_cast<char>(UniformBase + 7)));
  s.ed.speller = s.ed.dictionaries->Open("en_US");
  using Clock = std::chrono::steady_clock;
  Clock::time_point shown;
  s.console.WhenPaused([&](const Screen&) { shown = Clock::now(); });
  for (auto _ : state) {
    s.ed.BlockStart = s.ed.BlockEnd = 0;
    s.ed.TopOffset = 0;
    s.ed.CurrentLine = s.ed.CursorCol = 1;
    s.console.Load({Key::Character(KeyChars::Esc)});  // found, shown with its suggestions, then left
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(CheckSpelling(s.ed));
    state.SetIterationTime(std::chrono::duration<double>((withSuggestions ? Clock::now() : shown) - start).count());
  }
  s.console.WhenPaused({});
  s.SetLine(15, kept, std::string(1, static_cast<char>(UniformBase + 7)));
}
BENCHMARK_CAPTURE(NextMisspeltWordOnThePage, shown, false)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NextMisspeltWordOnThePage, with_suggestions, true)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void LoadTheDictionary(benchmark::State& state) {
  if (!HasEnglish(state)) return;
  HunspellDictionaries dictionaries;
  for (auto _ : state) benchmark::DoNotOptimize(dictionaries.Open("en_US"));
}
BENCHMARK(LoadTheDictionary)->Unit(benchmark::kMillisecond);

}  // namespace
