#include "commands/mouse_input.h"

#include <algorithm>

#include "editor/cursor_keys.h"
#include "editor/key_help.h"
#include "editor/key_reminders.h"
#include "editor/page_display.h"
#include "frame/editor.h"

namespace {

constexpr int FirstKeyHelpRow = 23, SecondKeyHelpRow = 25;

using Action = MouseEvent::Action;

int LastTopOffset(const Editor& ed) { return std::max(ed.Capacity - LastEditRow, 0); }

// The page from `topOffset` on, held where PgUp and PgDn may take it; false when it stays.
bool MovePage(Editor& ed, int topOffset) {
  const auto top = static_cast<int16_t>(std::clamp(topOffset, 0, LastTopOffset(ed)));
  if (top == ed.TopOffset) return false;
  ed.TopOffset = top;
  RedrawScreen(ed);
  return true;
}

Next Wheel(Editor& ed, int lines) {
  if (!MovePage(ed, ed.TopOffset + lines)) return Next::WaitForKeys;
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

void ShowMarkedLine(Editor& ed, int line) {
  const int row = line - ed.TopOffset;
  if (row < 1 || row > LastEditRow) return;
  ed.screen.Locate(row, 1);
  ed.screen.SetColour(ed.MarkColour);
  ed.screen.Write(ed.TextLines(line));
}

// The left button held on the page at `row` (beyond the page while it moves the page on):
// the block marked from the start of the drag once it has left its line, the cursor there.
Next DragTo(Editor& ed, int row, int col, bool movesPage) {
  Editor::DragStart& start = *ed.MouseDrag;
  bool redrawn = false;
  if (movesPage && row > LastEditRow) redrawn = MovePage(ed, ed.TopOffset + 1);
  if (movesPage && row <= 1) redrawn = MovePage(ed, ed.TopOffset - 1);
  row = std::clamp(row, 1, LastEditRow);
  const auto line = static_cast<int16_t>(ed.TopOffset + row);
  if (line != start.line) start.marking = true;
  // F1 and F2 are refused on the reserve lines at the end of the store; so is a drag there.
  if (start.marking && line <= LastUsableLine(ed) && start.line <= LastUsableLine(ed)) {
    if (!redrawn && ed.BlockEnd != 0 && ed.BlockEnd != line) RedrawScreen(ed);  // the old end is shown as a mark
    ed.BlockStart = start.line;
    ed.BlockStartCol = start.col;
    ed.BlockStartRow = start.row;
    ed.BlockEnd = line;
    ed.BlockEndCol = static_cast<int16_t>(std::clamp(col, 1, MaxLineLength));
    ShowMarkedLine(ed, ed.BlockStart);
    ShowMarkedLine(ed, ed.BlockEnd);
    ed.screen.SetColour(ed.ScreenColour);
  }
  return CursorTo(ed, row, col);
}

// The reminders stand on their rows only after a full redraw (Alt-F2, for one, leaves them out).
bool RowShows(const Editor& ed, int row, std::string_view text) {
  const auto& cells = ed.screen.Shown()[static_cast<std::size_t>(row - 1)];
  for (std::size_t i = 0; i < text.size() && i < cells.size(); ++i)
    if (cells[i].ch != static_cast<uint8_t>(text[i])) return false;
  return true;
}

Next Press(Editor& ed, const MouseEvent& event) {
  if (event.button != MouseEvent::Button::Left || event.col > Screen::Cols) return Next::WaitForKeys;
  if (event.row <= LastEditRow) {
    ed.MouseDrag = Editor::DragStart{static_cast<int16_t>(ed.TopOffset + event.row), static_cast<int16_t>(std::max(event.col, 1)),
                                     static_cast<int16_t>(event.row)};
    return CursorTo(ed, event.row, event.col);
  }
  if (event.row != FirstKeyHelpRow && event.row != SecondKeyHelpRow) return Next::WaitForKeys;
  // Whichever reminder line the row shows (on 24 rows F9 steps through them one at a time).
  for (std::size_t shown = 0; shown < KeyHelpPairs * 2; ++shown) {
    const std::string& reminders = ed.KeyHelpLines[shown];
    if (reminders.find_first_not_of(' ') == std::string::npos || !RowShows(ed, event.row, reminders)) continue;
    const std::optional<Key> key = ReminderKeyAt(reminders, event.col);
    if (!key) return Next::WaitForKeys;
    ed.LastKey = *key;
    return Next::Dispatch;
  }
  return Next::WaitForKeys;
}

}  // namespace

Next MouseInput(Editor& ed) {
  const MouseEvent event = *ed.LastMouse;
  ed.LastMouse.reset();
  switch (event.action) {
    case Action::WheelUp: return Wheel(ed, -WheelLines);
    case Action::WheelDown: return Wheel(ed, WheelLines);
    case Action::Press:
      ed.MouseDrag.reset();
      return Press(ed, event);
    case Action::Drag:
      if (!ed.MouseDrag || event.button != MouseEvent::Button::Left) return Next::WaitForKeys;
      return DragTo(ed, event.row, event.col, true);
    case Action::Release: {
      if (!ed.MouseDrag) return Next::WaitForKeys;
      // A terminal that reports no motion still marks a block from the press to the release.
      const bool moved = ed.MouseDrag->marking || ed.TopOffset + std::min(event.row, LastEditRow) != ed.MouseDrag->line;
      const Next next = moved ? DragTo(ed, event.row, event.col, false) : Next::WaitForKeys;
      ed.MouseDrag.reset();
      return next;
    }
  }
  return Next::WaitForKeys;
}
