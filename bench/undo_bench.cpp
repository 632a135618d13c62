// Undo and redo of a step that changed the whole full store, pressed as a user would (Alt-Z,
// then Alt-Y, each with the redraw after it): after Alt-= over lines of 80 characters each in
// colours of their own, and after a sort of 31997 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "full_store.h"

namespace {

// One iteration: the step undone, then redone.
void UndoAndRedo(benchmark::State& state, Session& s, bool (*changed)(const Editor&)) {
  if (!changed(s.ed)) state.SkipWithError("the command did not change the store");
  for (auto _ : state) {
    s.ed.screen.Locate(1, 1);
    s.Press({"Alt-Z"});
    s.Press({"Alt-Y"});
  }
  if (!changed(s.ed)) state.SkipWithError("the redo did not bring the change back");
}

void UndoRedoOneColourForTheFullStore(benchmark::State& state) {
  Session& s = BootedFullStore();
  for (int n = 1; n <= FullStore; ++n) {
    std::string text, colours;
    for (int col = 0; col < 80; ++col) {
      text += static_cast<char>('a' + (n + col) % 26);
      colours += static_cast<char>((n + col) % 31 + 1);
    }
    s.SetLine(n, text, colours);
  }
  s.ed.screen.Locate(1, 1);
  s.Press({"Alt-equals", "1", "2", "Enter"});
  UndoAndRedo(state, s, [](const Editor& ed) { return ed.ColourLines(FullStore) == UniformColour(UniformBase + 12); });
}
BENCHMARK(UndoRedoOneColourForTheFullStore)->Unit(benchmark::kMillisecond);

void UndoRedoSortOfTheFullStore(benchmark::State& state) {
  Session& s = BootedFullStore();
  char text[48];
  for (int n = 1; n <= FullStore; ++n) {
    std::snprintf(text, sizeof text, "entry %05d of the store, sorted on its number", FullStore + 1 - n);
    s.SetLine(n, text, std::string(1, static_cast<char>(UniformBase + n % 15 + 1)));
  }
  s.ed.BlockStart = s.ed.BlockEnd = 0;
  s.ed.screen.Locate(1, 1);
  s.Play(R"(Alt-F3 "y7" Enter "5" Enter)");
  UndoAndRedo(state, s,
              [](const Editor& ed) { return ed.TextLines(1) == "entry 00001 of the store, sorted on its number"; });
}
BENCHMARK(UndoRedoSortOfTheFullStore)->Unit(benchmark::kMillisecond);

}  // namespace
