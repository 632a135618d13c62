#include "commands/undo_redo.h"

#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "frame/editor_undo.h"

namespace {

// Said in the program's own words: the message file has no room left for them (Alt-R and Alt-W
// edit its 300 records, and all are taken).
constexpr const char* NothingToUndo = "Nothing more to undo";
constexpr const char* NothingToRedo = "Nothing to redo";

// The page as the step left it, or the notice (with its beep) that the journal has no more.
Next ShowOutcome(Editor& ed, bool moved, const char* nothing) {
  const int16_t row = ed.CursorRow, col = ed.CursorCol;
  if (moved) {
    RedrawScreen(ed);
  } else {
    ClearMessageRow(ed);  // with its beep
    ed.screen.Write(nothing);
  }
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Locate(row, col);
  ed.screen.ShowCursor();
  RefreshStatus(ed);
  return Next::WaitForKeys;
}

}  // namespace

Next UndoKey(Editor& ed) { return ShowOutcome(ed, UndoLastStep(ed), NothingToUndo); }

Next RedoKey(Editor& ed) { return ShowOutcome(ed, RedoNextStep(ed), NothingToRedo); }
