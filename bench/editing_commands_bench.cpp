// The editing commands that change many lines at once, each pressed as a user would, through
// the edit loop, with the answer to its prompt and the full redraw after it: Alt-= on a
// full store of 31997 lines, F3 and F4 in its middle, and Alt-D, Alt-I and Alt-M over a
// block of 1000 lines.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "full_store.h"

namespace {

constexpr int BlockLines = 1000;

// Lines 1.. of the store: `length` characters, each with a colour of its own.
std::vector<std::pair<std::string, std::string>> ColouredLines(int count, int length) {
  std::vector<std::pair<std::string, std::string>> lines;
  for (int n = 0; n < count; ++n) {
    std::string text, colours;
    for (int col = 0; col < length; ++col) {
      text += static_cast<char>('a' + (n + col) % 26);
      colours += static_cast<char>((n + col) % 31 + 1);
    }
    lines.emplace_back(text, colours);
  }
  return lines;
}

void Fill(Session& s, const std::vector<std::pair<std::string, std::string>>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) s.SetLine(static_cast<int>(i) + 1, lines[i].first, lines[i].second);
}

// The key pressed at row 1, column `col`, then the keys of its answer: the edit loop
// handles them all, the redraw after the command included, and waits for the next key.
void PressAt(Session& s, int col, std::initializer_list<std::string_view> keys) {
  s.ed.screen.Locate(1, col);
  s.Press(keys);
}

void MarkBlock(Session& s, int startCol, int endCol) {
  s.ed.BlockStart = 1;
  s.ed.BlockEnd = BlockLines;
  s.ed.BlockStartCol = static_cast<int16_t>(startCol);
  s.ed.BlockEndCol = static_cast<int16_t>(endCol);
  s.ed.BlockStartRow = 1;
}

// Each run on a fresh copy of the lines (the copying is not timed); `done` tells whether the
// last run did its work.
template <typename Run, typename Done>
void OverFreshLines(benchmark::State& state, const std::vector<std::pair<std::string, std::string>>& lines, Run run,
                    Done done) {
  Session& s = BootedFullStore();
  s.ed.TopOffset = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Fill(s, lines);
    state.ResumeTiming();
    run(s);
  }
  if (!done(s.ed)) state.SkipWithError("the command did not change the lines");
}

void OneColourForTheFullStore(benchmark::State& state) {
  OverFreshLines(
      state, ColouredLines(FullStore, 80),
      [](Session& s) {
        PressAt(s, 1, {"Alt-equals", "1", "2", "Enter"});
        s.ed.DefaultColourCode = 107;
      },
      [](const Editor& ed) { return ed.ColourLines(FullStore) == std::string(1, 112); });
}
BENCHMARK(OneColourForTheFullStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

// F3 opens a line in the middle of a store that has room for one more, F4 deletes it again:
// every line below moves, each way, and the page is drawn after each.
void OpenAndDeleteALineInTheMiddle(benchmark::State& state) {
  Session& s = BootedFullStore();
  Fill(s, ColouredLines(FullStore - 1, 80));
  s.ed.TopOffset = FullStore / 2;
  for (auto _ : state) {
    PressAt(s, 1, {"F3"});
    s.ed.screen.Locate(2, 1);
    s.Press({"F4"});
  }
  if (s.ed.TextLines(FullStore - 1) != ColouredLines(FullStore - 1, 80).back().first)
    state.SkipWithError("the lines did not come back");
}
BENCHMARK(OpenAndDeleteALineInTheMiddle)->Unit(benchmark::kMicrosecond)->UseRealTime();

void DeleteColumnsOfABlock(benchmark::State& state) {
  OverFreshLines(
      state, ColouredLines(FullStore, 80),
      [](Session& s) {
        MarkBlock(s, 1, 1);
        PressAt(s, 10, {"Alt-D", "2", "0", "Enter"});
      },
      [](const Editor& ed) { return ed.ColourLines(BlockLines).size() == 60 && ed.TextLines(BlockLines + 1).size() == 80; });
}
BENCHMARK(DeleteColumnsOfABlock)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Lines of 60 characters, so that 20 more columns fit in every one.
void InsertColumnsIntoABlock(benchmark::State& state) {
  OverFreshLines(
      state, ColouredLines(BlockLines, 60),
      [](Session& s) {
        MarkBlock(s, 1, 1);
        PressAt(s, 10, {"Alt-I", "2", "0", "Enter"});
      },
      [](const Editor& ed) { return ed.ColourLines(BlockLines).size() == 80; });
}
BENCHMARK(InsertColumnsIntoABlock)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The widest stretch, 40 columns, from the right half of every line to its start.
void MoveColumnsOfABlock(benchmark::State& state) {
  const auto lines = ColouredLines(FullStore, 80);
  OverFreshLines(
      state, lines,
      [](Session& s) {
        MarkBlock(s, 41, 80);
        PressAt(s, 1, {"Alt-M"});
      },
      [&](const Editor& ed) { return ed.TextLines(BlockLines) == lines[BlockLines - 1].first.substr(40) + lines[BlockLines - 1].first.substr(0, 40); });
}
BENCHMARK(MoveColumnsOfABlock)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
