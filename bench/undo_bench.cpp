// Undo and redo of a step that changed the whole full store, pressed as a user would (Alt-Z,
// then Alt-Y, each with the redraw after it): after Alt-= over lines of 80 characters each in
// colours of their own, after a sort of 31997 lines, after F3 in their middle and after a
// load of 31997 lines into a new document.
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

// F3 in the middle of the full store: the lines below moved back and forth as one record.
void UndoRedoOpenLineInTheMiddle(benchmark::State& state) {
  Session& s = BootedFullStore();
  for (int n = 1; n < FullStore; ++n) s.SetLine(n, "line " + std::to_string(n), std::string(1, static_cast<char>(UniformBase + 7)));
  s.SetLine(FullStore, std::string(1, VacantMark), std::string(1, static_cast<char>(UniformBase + 7)));
  s.ed.TopOffset = FullStore / 2;
  s.ed.screen.Locate(1, 1);
  s.Press({"F3"});
  UndoAndRedo(state, s, [](const Editor& ed) { return ed.TextLines(FullStore) == "line " + std::to_string(FullStore - 1); });
}
BENCHMARK(UndoRedoOpenLineInTheMiddle)->Unit(benchmark::kMillisecond);

// F6 of a document of 31997 lines into a new store: its vacant slots come back from runs.
void UndoRedoLoadOfTheFullStore(benchmark::State& state) {
  Session& s = BootedFullStore();
  s.Play(R"(Alt-F6 "y")");
  std::string text;
  for (int n = 1; n <= FullStore; ++n) text += "line " + std::to_string(n) + "\r\n";
  s.WriteFile("FULL", text + "\x1a");
  s.Play(R"(F6 "yFULL" Enter)");
  UndoAndRedo(state, s, [](const Editor& ed) { return ed.TextLines(FullStore) == "line " + std::to_string(FullStore); });
}
BENCHMARK(UndoRedoLoadOfTheFullStore)->Unit(benchmark::kMillisecond);

}  // namespace
