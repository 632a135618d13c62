// The colour print of a full store (31997 lines of 80 characters in per-character colours, every
// colour among them) to a printer in memory: the whole job with its keyboard looks, window
// and page layout, as the bytes of one copy pass.
#include <benchmark/benchmark.h>

#include "print/print_job.h"
#include "support/session.h"

namespace {

constexpr int StoreLines = MaxCapacity - 3;

void ColourPrintOfAFullStore(benchmark::State& state) {
  Session s;
  s.Customise({{9, std::to_string(MaxCapacity)}});
  s.Boot();
  for (int n = 1; n <= StoreLines; ++n) {
    std::string text, colours;
    for (int col = 0; col < MaxLineLength; ++col) {
      text += static_cast<char>('a' + (n + col) % 26);
      colours += static_cast<char>((n + col / 4) % 32);  // runs of four characters in one colour
    }
    s.SetLine(n, text, colours);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    s.printers.Clear();
    s.ed.BlockStart = 1;
    s.ed.BlockEnd = StoreLines;
    ColourPrintJob(s.ed, 1).Run();
    bytes = s.printers.Stream(1).size();
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ColourPrintOfAFullStore)->Unit(benchmark::kMillisecond);

}  // namespace
