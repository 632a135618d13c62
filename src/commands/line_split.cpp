/*
 * Both commands open a line under the current one first and write text and colours into it only
 * once that has succeeded; SplitLine then repaints and places the cursor itself, while
 * RestoreDeletedLine returns Restart.
 */
#include "commands/line_split.h"

#include <string>

#include "commands/block_marks.h"
#include "commands/colour_strings.h"
#include "editor/line_operations.h"
#include "editor/page_display.h"
#include "frame/editor.h"

namespace {

// Characters that Alt-B moves to the new line at the least.
constexpr int LeastMoved = 3;

}  // namespace

Next SplitLine(Editor& ed) {
  // With a LineLength of 10, column 8 still splits (8, 9 and 10 move) and column 9 does not.
  if (ed.CursorCol == 1 || ed.CursorCol + LeastMoved - 1 > ed.LineLength) return Next::WaitForKeys;
  const bool pageMoves = ed.CursorRow == LastEditRow;
  if (!OpenLineBelowInner(ed)) return Next::Home;
  const int opened = ed.CurrentLine + 1;
  const auto at = static_cast<std::size_t>(ed.CursorCol - 1);
  const auto shorten = [&](std::string& line) { line.resize(std::min(line.size(), at)); };
  // The tail is copied before the cut below, which would lose it.
  ed.TextLines.Set(opened, ed.TextLines(ed.CurrentLine).substr(at));
  ed.TextLines.Edit(ed.CurrentLine, shorten);
  if (!IsUniform(ed.LineColourCode)) {
    ed.ColourLines.Set(opened, ColourSlice(ed.ColourLines(ed.CurrentLine), at));
    // A colour string that ends before the cursor has nothing to cut.
    if (ed.ColourLines(ed.CurrentLine).size() > at) ed.ColourLines.Edit(ed.CurrentLine, shorten);
  }
  RedrawScreen(ed);
  if (pageMoves)
    CursorToLine(ed, opened);
  else
    ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
  ClearBlockMarks(ed);
  return Next::WaitForKeys;
}

Next RestoreDeletedLine(Editor& ed) {
  if (!OpenLineBelowInner(ed)) return Next::Home;
  // DeletedLine is only read here, so a further call finds it unchanged.
  ed.TextLines.Set(ed.CurrentLine + 1, ed.DeletedLine.text);
  ed.ColourLines.Set(ed.CurrentLine + 1, ed.DeletedLine.colours);
  return Next::Restart;
}
