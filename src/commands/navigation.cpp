/*
 * Moves the cursor along its line, or the page through the document. The column jumps turn a
 * string index into a column, one higher, and end in one shared helper. The page jumps set
 * TopOffset, the count of lines above row 1. A jump without a target leaves both as they were.
 */
#include "commands/navigation.h"

#include <algorithm>

#include "commands/figures.h"
#include "editor/page_display.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/line_input.h"
#include "frame/message_ops.h"

namespace {

// The room AskNumber leaves for the number of the last line: four digits and their space, one
// more for a fifth digit.
constexpr int LastLineNumberRoom = 5;

Next CursorToColumn(Editor& ed, std::size_t column) {
  ed.CursorCol = CheckedInt16(column);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::StatusRefresh;
}

}  // namespace

Next GoToLine(Editor& ed) {
  // LastLine must be fresh: it is shown in the prompt and bounds the answer.
  FindLastLine(ed);
  ShowMessage(ed, GoToLineRecord);
  const std::string lastLine = NumberForm(ed.LastLine) + " ";
  ed.screen.Write(lastLine);
  ed.PromptColumn = CheckedInt16(ed.PromptColumn + std::max<int>(LastLineNumberRoom, static_cast<int>(lastLine.size()) - 1));
  const int16_t line = AskNumber(ed);
  if (line >= 1 && line <= ed.LastLine) ed.TopOffset = CheckedInt16(line - 1);
  return Next::Restart;
}

Next WordRight(Editor& ed) {
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  // Index CursorCol is column CursorCol + 1.
  const std::size_t space = text.find(' ', static_cast<std::size_t>(ed.CursorCol));
  if (space == std::string::npos || space + 1 >= MaxLineLength) return Next::WaitForKeys;
  return CursorToColumn(ed, space + 2);
}

// Lands on the character before the nearest space to the left: in "ab cd" from column 4, the space
// in column 3 leads to column 2. Stopping at 2 keeps the target at least 1.
Next WordLeft(Editor& ed) {
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  for (int column = std::min<int>(ed.CursorCol - 1, static_cast<int>(text.size())); column >= 2; --column)
    if (text[static_cast<std::size_t>(column - 1)] == ' ') return CursorToColumn(ed, static_cast<std::size_t>(column - 1));
  return Next::WaitForKeys;
}

Next TabToNextStop(Editor& ed) {
  const std::string& ruler = ed.TabRuler;
  if (static_cast<int>(ruler.size()) < ed.CursorCol) return Next::WaitForKeys;
  const std::size_t stop = ruler.find('+', static_cast<std::size_t>(ed.CursorCol));
  if (stop == std::string::npos || stop >= MaxLineLength) return Next::WaitForKeys;
  return CursorToColumn(ed, stop + 1);
}

Next SetTabRuler(Editor& ed) {
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  const std::size_t plus = text.find('+');
  if (plus == std::string::npos) {
    ShowMessage(ed, NoTabStopRecord);
    WaitKey(ed);
    return Next::Restart;
  }
  // A line whose first plus is in column 1 leaves the old ruler in force, without a beep.
  if (plus > 0) {
    ed.TabRuler = text;
    ed.Beep();
  }
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

Next NextPageMark(Editor& ed) {
  for (int line = ed.CurrentLine + 1; line <= ed.Capacity; ++line) {
    if (ed.TextLines(line) != PageBreakLine) continue;
    ed.TopOffset = CheckedInt16(line);
    RedrawScreen(ed);
    ed.screen.Locate(1, 1);
    return Next::WaitForKeys;
  }
  return Next::WaitForKeys;
}
