#include "commands/block_lines.h"

#include <string>
#include <utility>

#include "commands/block_marks.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/message_ops.h"

namespace {

bool BothMarksSet(const Editor& ed) { return ed.BlockStart != 0 && ed.BlockEnd != 0; }

}  // namespace

Next DeleteBlock(Editor& ed) {
  if (!CheckBlock(ed)) return Next::WaitForKeys;
  DeleteBlockLines(ed);
  ed.TopOffset = static_cast<int16_t>(ed.BlockStart - ed.BlockStartRow);
  RedrawScreen(ed);
  ClearBlockMarks(ed);
  return Next::Home;
}

Next SwapMarkedLines(Editor& ed) {
  if (!BothMarksSet(ed)) return Next::WaitForKeys;
  if (ed.BlockStart != ed.BlockEnd)
    for (LineSlots* set : {&ed.TextLines, &ed.ColourLines})
      set->Edit(ed.BlockStart, [&](std::string& first) { set->Edit(ed.BlockEnd, [&](std::string& second) { first.swap(second); }); });
  ClearBlockMarks(ed);
  return Next::Restart;
}

Next AppendMarkedLine(Editor& ed) {
  if (!BothMarksSet(ed)) return Next::WaitForKeys;
  std::string joined = ed.TextLines(ed.BlockStart) + ed.TextLines(ed.BlockEnd);
  if (joined.size() > MaxLineLength) joined.resize(MaxLineLength);
  ed.TextLines.Set(ed.BlockStart, std::move(joined));
  ed.ColourLines.Set(ed.BlockStart, UniformColour(ed.DefaultColourCode));
  ClearBlockMarks(ed);
  return Next::Restart;
}
