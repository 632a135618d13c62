// The editor's hot paths on the screen model: typing one character with its status
// refresh, and a full redraw of a page of per-character coloured lines.
#include <benchmark/benchmark.h>

#include "app/key_dispatch.h"
#include "editor/page_display.h"
#include "support/session.h"

namespace {

Session& BootedSession() {
  static Session session;
  static bool booted = false;
  if (!booted) {
    session.Boot();
    session.ed.AutoSaveLimit = INT16_MAX;  // typing in a benchmark never saves
    booted = true;
  }
  return session;
}

void TypeOneCharacter(benchmark::State& state) {
  Session& s = BootedSession();
  int column = 1;
  for (auto _ : state) {
    s.ed.screen.Locate(5, column);
    s.ed.LastKey = Key::Character('x');
    benchmark::DoNotOptimize(DispatchKey(s.ed));
    RefreshStatus(s.ed);
    column = column % 79 + 1;
  }
}
BENCHMARK(TypeOneCharacter);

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
