#include "commands/sort_block.h"

#include <chrono>
#include <cstring>
#include <string>

#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"

namespace {

constexpr int NoticeRow = 10, NoticeColumn = 35;

// Bubble-sort passes over lines BlockStart..BlockEnd on the key of `length` characters from
// `column`, until a pass exchanges nothing.
void SortMarkedLines(Editor& ed, int16_t column, int16_t length) {
  const int shortest = CheckedInt16(column + length - 1);
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int line = ed.BlockStart; line < ed.BlockEnd; ++line) {
      std::string& upper = ed.TextLines(line);
      std::string& lower = ed.TextLines(line + 1);
      if (static_cast<int>(upper.size()) < shortest || static_cast<int>(lower.size()) < shortest) continue;
      if (column < 1 || length < 0) throw ErrorNumber{Errors::IllegalArgument};
      const auto from = static_cast<std::size_t>(column - 1);
      // Code page order: the bytes compared as unsigned numbers.
      if (std::memcmp(upper.data() + from, lower.data() + from, static_cast<std::size_t>(length)) > 0) {
        upper.swap(lower);
        ed.ColourLines(line).swap(ed.ColourLines(line + 1));
        exchanged = true;
      }
    }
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
