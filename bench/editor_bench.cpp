// The editor's hot paths on the screen model: typing one character with its status refresh
// and its undo step, and a full redraw of a page of per-character coloured lines.
#include <benchmark/benchmark.h>

#include "app/edit_loop.h"
#include "app/key_dispatch.h"
#include "editor/page_display.h"
#include "frame/editor_undo.h"
#include "support/session.h"

namespace {

Session& BootedSession() {
  static Session session;
  static bool booted = false;
  if (!booted) {
    session.Customise({{9, std::to_string(MaxCapacity)}});  // the page is the same in any store
    session.Boot();
    session.ed.AutoSaveLimit = INT16_MAX;  // typing in a benchmark never saves
    booted = true;
  }
  return session;
}

// As the edit loop types it: within its undo step, the mark of unsaved work looked at after it.
void TypeAt(Session& s, int row, int column, uint8_t c = 'x') {
  s.ed.screen.Locate(row, column);
  s.ed.LastKey = Key::Character(c);
  OpenKeyStep(s.ed);
  benchmark::DoNotOptimize(DispatchKey(s.ed));
  RefreshStatus(s.ed);
  CloseStep(s.ed);
  RefreshUnsavedMark(s.ed);
}

// A run on one line: each character joins the run's step.
void TypeOneCharacter(benchmark::State& state) {
  Session& s = BootedSession();
  int column = 1;
  for (auto _ : state) {
    TypeAt(s, 5, column);
    column = column % 79 + 1;
  }
}
BENCHMARK(TypeOneCharacter);

// Each character on another line: a step of its own each time, the oldest dropped once the
// journal is full.
void TypeOneCharacterAsAStepOfItsOwn(benchmark::State& state) {
  Session& s = BootedSession();
  int row = 1;
  uint8_t c = 'x';
  for (auto _ : state) {
    TypeAt(s, row, 3, c);
    row = row % LastEditRow + 1;
    if (row == 1) c = c == 'x' ? 'y' : 'x';  // so that every key changes its line
  }
}
BENCHMARK(TypeOneCharacterAsAStepOfItsOwn);

void RedrawColouredPage(benchmark::State& state) {
  Session& s = BootedSession();
  for (int n = 1; n <= 21; ++n) {
    std::string text, colours;
    for (int col = 0; col < 80; ++col) {
      text += static_cast<char>('a' + col % 26);
      colours += static_cast<char>(col % 31 + 1);
    }
    s.SetLine(n, text, colours);
  }
  s.ed.TopOffset = 0;
  for (auto _ : state) RedrawScreen(s.ed);
}
BENCHMARK(RedrawColouredPage);

}  // namespace
