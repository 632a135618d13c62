#include "commands/sort_block.h"

#include <chrono>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

constexpr int NoticeRow = 10, NoticeColumn = 35;

// Lines BlockStart..BlockEnd in the order of the key of `length` characters from `column`
// (code page order: the bytes compared as unsigned numbers), as passes of exchanges of
// neighbours would leave them: a line too short for the key is never exchanged, so it stays
// where it is and the lines between two such lines are sorted among themselves; equal keys
// keep their order. A column below 1 or a negative length is error 5 once two neighbours
// both reach the key, before anything moves.
void SortMarkedLines(Editor& ed, int16_t column, int16_t length) {
  const int shortest = CheckedInt16(column + length - 1);
  const LineSlots& text = ed.TextLines;
  const auto reachesKey = [&](int line) { return static_cast<int>(text(line).size()) >= shortest; };
  if (column < 1 || length < 0) {
    for (int line = ed.BlockStart; line < ed.BlockEnd; ++line)
      if (reachesKey(line) && reachesKey(line + 1)) throw ErrorNumber{Errors::IllegalArgument};
    return;
  }
  const auto from = static_cast<std::size_t>(column - 1), size = static_cast<std::size_t>(length);
  const auto before = [&](int a, int b) { return std::memcmp(text(a).data() + from, text(b).data() + from, size) < 0; };
  std::vector<int> order;
  for (int first = ed.BlockStart; first <= ed.BlockEnd;) {
    int last = first;
    while (last <= ed.BlockEnd && reachesKey(last)) ++last;
    if (last - first > 1) {
      order.resize(static_cast<std::size_t>(last - first));
      std::iota(order.begin(), order.end(), first);
      std::stable_sort(order.begin(), order.end(), before);
      std::vector<StoredLine> sorted;
      sorted.reserve(order.size());
      for (int line : order) sorted.push_back(StoredLineAt(ed, line));
      for (std::size_t i = 0; i < order.size(); ++i) {
        const int line = first + static_cast<int>(i);
        if (order[i] == line) continue;  // a line left in its place is not written
        ed.TextLines.Set(line, sorted[i].text);
        ed.ColourLines.Set(line, sorted[i].colours);
      }
    }
    first = last + 1;  // past the short line
  }
}

}  // namespace

Next SortBlock(Editor& ed) {
  if (!Confirm(ed, "sort")) return Next::Restart;
  ShowMessage(ed, SortColumnRecord);
  const int16_t column = AskNumber(ed);
  ShowMessage(ed, SortLengthRecord);
  const int16_t length = AskNumber(ed);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.ClearScreen();
  ed.screen.Locate(NoticeRow, NoticeColumn);
  ed.screen.Write("Sorting");
  ed.console.Pause(ed.screen, std::chrono::milliseconds(0));  // shown while the passes run
  FindLastLine(ed);
  if (ed.BlockEnd == 0 || ed.BlockEnd > ed.LastLine) ed.BlockEnd = ed.LastLine;
  if (ed.BlockStart == 0 || ed.BlockEnd < ed.BlockStart) ed.BlockStart = 1;
  SortMarkedLines(ed, column, length);
  ed.BlockStart = ed.BlockEnd = 0;
  return Next::Restart;
}
