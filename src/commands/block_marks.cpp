#include "commands/block_marks.h"

#include <algorithm>
#include <string>

#include "frame/editor.h"

namespace {

constexpr int VacantColourCode = UniformBase + 7;

Next ShowMarkedLine(Editor& ed) {
  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.SetColour(ed.MarkColour);
  ed.screen.Write(ed.TextLines(ed.CurrentLine));
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::TopOfLoop;
}

}  // namespace

Next MarkBlockStart(Editor& ed) {
  ed.BlockStart = ed.CurrentLine;
  ed.BlockStartCol = ed.CursorCol;
  ed.BlockStartRow = ed.CursorRow;
  return ShowMarkedLine(ed);
}

Next MarkBlockEnd(Editor& ed) {
  ed.BlockEnd = ed.CurrentLine;
  ed.BlockEndCol = ed.CursorCol;
  return ShowMarkedLine(ed);
}

void ClearBlockMarks(Editor& ed) {
  ed.BlockStart = 0;
  ed.BlockEnd = 0;
}

void DeleteBlockLines(Editor& ed) {
  const int count = ed.BlockEnd - ed.BlockStart + 1;
  // Up to the last slot that is ever read back (commands that open room reach into the
  // reserve), so that what moves up leaves no copy of itself behind.
  const int last = ed.Capacity - 1;
  const int movingUp = std::max(last - ed.BlockStart + 1 - count, 0);
  if (movingUp > 0) RotateLines(ed, ed.BlockStart, last, -count);
  for (int line = ed.BlockStart + movingUp; line <= last; ++line) {
    ed.TextLines.Set(line, std::string(1, VacantMark));
    ed.ColourLines.Set(line, UniformColour(VacantColourCode));
  }
}
