/*
 * Moves the cursor for the plain page keys. The arrows, End and Backspace go through CursorTo,
 * which sets the stored position and the screen cursor together; Enter within the page and Esc
 * move the screen cursor alone.
 */
#include "editor/cursor_keys.h"

#include <algorithm>

#include "editor/line_operations.h"
#include "frame/editor.h"

Next CursorTo(Editor& ed, int row, int col) {
  ed.CursorRow = static_cast<int16_t>(std::clamp(row, 1, LastEditRow));
  ed.CursorCol = static_cast<int16_t>(std::clamp(col, 1, MaxLineLength));
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::StatusRefresh;
}

Next CursorUp(Editor& ed) { return CursorTo(ed, ed.CursorRow - 1, ed.CursorCol); }
Next CursorDown(Editor& ed) { return CursorTo(ed, ed.CursorRow + 1, ed.CursorCol); }
Next CursorLeft(Editor& ed) { return CursorTo(ed, ed.CursorRow, ed.CursorCol - 1); }
Next CursorRight(Editor& ed) { return CursorTo(ed, ed.CursorRow, ed.CursorCol + 1); }
Next CursorToLineEnd(Editor& ed) { return CursorTo(ed, ed.CursorRow, std::min<int>(ed.LineLength + 1, MaxLineLength)); }
Next CursorHome(Editor&) { return Next::Home; }

Next CursorToNextRow(Editor& ed) {
  if (ed.CursorRow + 1 > LastEditRow) {
    // Asked first, because MovePageOn at the end of the store would send the cursor to column 80;
    // here it beeps and stays where it was.
    if (PageCanMoveOn(ed)) return MovePageOn(ed);
    ed.Beep();
    return Next::WaitForKeys;
  }
  ed.screen.Locate(ed.CursorRow + 1, 1);
  return Next::StatusRefresh;
}

Next CursorToRowStart(Editor& ed) {
  ed.screen.Locate(ed.CursorRow, 1);
  return Next::StatusRefresh;
}

Next CursorBack(Editor& ed) {
  ed.ScanCode = ScanCodes::Left;
  return CursorLeft(ed);
}

Next IgnoreKey(Editor&) { return Next::WaitForKeys; }
