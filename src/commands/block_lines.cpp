/*
 * Deletes the marked block, or swaps or joins the two marked lines. Deletion needs a valid block,
 * while the other two need only both marks set, in either order. The marks are cleared last,
 * because the steps before still read them.
 */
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
  ed.TextLines.Swap(ed.BlockStart, ed.BlockEnd);
  ed.ColourLines.Swap(ed.BlockStart, ed.BlockEnd);
  ClearBlockMarks(ed);
  return Next::Restart;
}

Next AppendMarkedLine(Editor& ed) {
  if (!BothMarksSet(ed)) return Next::WaitForKeys;
  std::string joined = std::string(ed.TextLines(ed.BlockStart)) + std::string(ed.TextLines(ed.BlockEnd));
  if (joined.size() > MaxLineLength) joined.resize(MaxLineLength);
  ed.TextLines.Set(ed.BlockStart, joined);
  ed.ColourLines.Set(ed.BlockStart, UniformColour(ed.DefaultColourCode));
  ClearBlockMarks(ed);
  return Next::Restart;
}
