// The file commands on a full-size store through the host disk, without flushing each file to
// the device: a block copied through the clipboard pair and a block reformatted through the
// work files, each with the redraw that ends it.
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "commands/clipboard.h"
#include "commands/reformat.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "platform/disk/host_disk.h"
#include "support/memory_printers.h"
#include "support/virtual_console.h"

namespace {

// Answers every question with "y" at once.
class YesConsole : public Console {
 public:
  std::optional<Key> PollKey(const Screen&) override { return std::nullopt; }
  Key WaitKey(const Screen&) override { return Key::Character('y'); }
  void Pause(const Screen&, std::chrono::milliseconds) override {}
  void Beep() override {}
};

class Store {
 public:
  Store() : disk_(folder_.path, folder_.path, false), ed(console_, disk_, clock_, printers_) {
    SizeStore(ed, MaxCapacity);
    ClearDocument(ed);
  }

  // Lines 1..count of words in per-character colours.
  void Fill(int count) {
    for (int n = 1; n <= count; ++n) {
      std::string text, colours;
      while (text.size() < 70) text += "word" + std::to_string((n + text.size()) % 97) + " ";
      text.pop_back();
      for (std::size_t i = 0; i < text.size(); ++i) colours += static_cast<char>((n + i) % 32);
      ed.TextLines.Set(n, text);
      ed.ColourLines.Set(n, colours);
    }
    text_ = ed.TextLines;
    colours_ = ed.ColourLines;
  }
  void Reset() {
    ed.TextLines = text_;
    ed.ColourLines = colours_;
  }

 private:
  BenchFolder folder_;
  HostDisk disk_;
  YesConsole console_;
  FixedClock clock_;
  MemoryPrinters printers_;
  LineSlots text_{MaxCapacity}, colours_{MaxCapacity};

 public:
  Editor ed;
};

// A copy of lines 1..10000 below line 10000 of a store of 32000; with 20000 lines the copy
// would not fit (30000 lines and the room the page needs), so it passes through the clipboard
// and is refused before anything changes.
constexpr int CopiedLines = 10000;

void CopyBlock(benchmark::State& state) {
  Store store;
  store.Fill(static_cast<int>(state.range(0)));
  int refused = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store.Reset();
    Editor& ed = store.ed;
    ed.BlockStart = 1;
    ed.BlockEnd = CopiedLines;
    ed.TopOffset = CopiedLines - 5;
    ed.CursorRow = 5;
    ed.CurrentLine = CopiedLines;
    state.ResumeTiming();
    try {
      CopyBlock(ed);
      ReturnToEditing(ed);
    } catch (const ErrorNumber&) {
      ++refused;
    }
  }
  state.counters["refused"] = refused;
}
BENCHMARK(CopyBlock)->Arg(12000)->Arg(22000)->Unit(benchmark::kMillisecond);

void ReformatBlock(benchmark::State& state) {
  Store store;
  store.Fill(1000);
  for (auto _ : state) {
    state.PauseTiming();
    store.Reset();
    Editor& ed = store.ed;
    ed.BlockStart = 1;
    ed.BlockEnd = 1000;
    ed.BlockStartCol = 1;
    ed.BlockEndCol = 72;
    ed.ReformatJustify = static_cast<int16_t>(state.range(0));
    ed.CursorRow = 1;
    state.ResumeTiming();
    ReformatBlock(ed);
    ReturnToEditing(ed);
  }
}
BENCHMARK(ReformatBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
