// The editing commands that walk the whole store, on a full store of 31997 lines: the sort
// of every line from reverse order, and a find and replace of a word with 10000 hits, each
// hit shown by a redraw of the page. Screen model included, terminal excluded.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "app/startup.h"
#include "commands/find_replace.h"
#include "commands/sort_block.h"
#include "frame/editor.h"
#include "full_store.h"

namespace {

void Answer(Session& s, std::string_view keys) {
  for (char c : keys) s.console.Push(Key::Character(static_cast<uint8_t>(c)));
}

void SortReverseOrderedStore(benchmark::State& state) {
  Session& s = StartedFullStore();
  char text[48];
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 1; n <= FullStore; ++n) {
      std::snprintf(text, sizeof text, "entry %05d of the store, sorted on its number", FullStore + 1 - n);
      s.SetLine(n, text, std::string(1, static_cast<char>(UniformBase + n % 15 + 1)));
    }
    s.ed.BlockStart = s.ed.BlockEnd = 0;
    Answer(s, "Y7\r5\r");  // confirmed; key columns 7 to 11
    state.ResumeTiming();
    benchmark::DoNotOptimize(SortBlock(s.ed));
  }
  if (s.ed.TextLines(1) != "entry 00001 of the store, sorted on its number") state.SkipWithError("not sorted");
}
BENCHMARK(SortReverseOrderedStore)->Unit(benchmark::kMillisecond);

void ReplaceTenThousandHits(benchmark::State& state) {
  Session& s = StartedFullStore();
  constexpr int HitLines = 5000;  // two hits on each of them, spread over the whole store
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 1; n <= FullStore; ++n) {
      const bool hit = n % 2 == 0 && n / 2 <= HitLines;
      s.SetLine(n, hit ? "a word, and another word, on this line" : "nothing to see on this line at all",
                std::string(38, '\x0e'));
    }
    s.ed.TopOffset = 0;
    Answer(s, "Yword\rrterm\r");
    Answer(s, std::string(2 * HitLines, 'y'));
    state.ResumeTiming();
    benchmark::DoNotOptimize(FindAndReplace(s.ed));
  }
  if (s.ed.TextLines(2 * HitLines) != "a term, and another term, on this line") state.SkipWithError("not replaced");
}
BENCHMARK(ReplaceTenThousandHits)->Unit(benchmark::kMillisecond);

}  // namespace
