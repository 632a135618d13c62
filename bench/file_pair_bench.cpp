// Saving and loading a full store of the largest size (31997 lines of 80 characters in per-character colours) as
// a document pair through the host disk: writing with and without flushing each file to the
// device, and reading it back. Reading reports the memory the whole process holds resident
// with that store in it (resident_MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench_folder.h"
#include "files/document_pair.h"
#include "files/line_file.h"
#include "frame/editor.h"
#include "platform/disk/host_disk.h"
#include "support/memory_printers.h"
#include "support/virtual_console.h"

namespace {

constexpr int StoreLines = MaxCapacity - 3;
constexpr const char* PairName = "BENCH";

class FullStore {
 public:
  explicit FullStore(bool syncOnCommit)
      : disk_(folder_.path, folder_.path, syncOnCommit), ed(console_, disk_, clock_, printers_) {
    SizeStore(ed, MaxCapacity);
    for (int n = 1; n <= StoreLines; ++n) {
      std::string text, colours;
      for (int col = 0; col < MaxLineLength; ++col) {
        text += static_cast<char>('a' + (n + col) % 26);
        colours += static_cast<char>((n + col) % 32);  // every colour, 10, 13 and 26 among them
      }
      ed.TextLines.Set(n, text);
      ed.ColourLines.Set(n, colours);
    }
  }

  void WritePair() {
    LineWriter text(ed.disk, PairName, WriteMode::Create);
    WriteTextLines(ed, text, 1, StoreLines);
    LineWriter colours(ed.disk, ColourFileName(PairName), WriteMode::Create);
    WriteColourLines(ed, colours, 1, StoreLines);
  }

  int ReadPair() { return ReadTextLines(ed, PairName) + ReadColourLines(ed, ColourFileName(PairName)); }

 private:
  BenchFolder folder_;
  HostDisk disk_;
  VirtualConsole console_;
  FixedClock clock_;
  MemoryPrinters printers_;

 public:
  Editor ed;
};

void WriteFullPair(benchmark::State& state, bool syncOnCommit) {
  FullStore store(syncOnCommit);
  for (auto _ : state) store.WritePair();
}
BENCHMARK_CAPTURE(WriteFullPair, with_fsync, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteFullPair, without_fsync, false)->Unit(benchmark::kMillisecond);

// The process's resident memory, from the second figure of /proc/self/statm (in pages).
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void ReadFullPair(benchmark::State& state) {
  FullStore store(false);
  store.WritePair();
  for (auto _ : state) benchmark::DoNotOptimize(store.ReadPair());
  state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(ReadFullPair)->Unit(benchmark::kMillisecond);

void WriteAndReadFullPair(benchmark::State& state) {
  FullStore store(false);
  for (auto _ : state) {
    store.WritePair();
    benchmark::DoNotOptimize(store.ReadPair());
  }
}
BENCHMARK(WriteAndReadFullPair)->Unit(benchmark::kMillisecond);

}  // namespace
