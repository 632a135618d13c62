#include "app/edit_loop.h"

#include "app/key_dispatch.h"
#include "commands/demonstration.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/undo_journal.h"

namespace {

Next Step(Editor& ed, Next next) {
  switch (next) {
    case Next::TopOfLoop:
      ed.screen.Locate(std::nullopt, std::nullopt, true);
      ed.screen.SetColour(ed.ScreenColour, 0, 1);
      return Next::WaitForKeys;
    case Next::WaitForKeys:
      ed.LastKey = NextKey(ed);
      return Next::Dispatch;
    case Next::Dispatch:
      return DispatchKey(ed);
    case Next::StatusRefresh:
      RefreshStatus(ed);
      return Next::WaitForKeys;
    case Next::Home:
      return GoHome(ed);
    case Next::Restart:
      return ReturnToEditing(ed);
    case Next::Demonstration:
      return RunDemonstration(ed);
    case Next::EndOfProgram:
      break;
  }
  return Next::EndOfProgram;
}

}  // namespace

Next DispatchKey(Editor& ed) {
  if (!ed.LastKey) return Next::WaitForKeys;
  ed.CursorRow = static_cast<int16_t>(ed.screen.ScreenRow());
  ed.CursorCol = static_cast<int16_t>(ed.screen.ScreenCol());
  ed.CurrentLine = static_cast<int16_t>(ed.TopOffset + ed.CursorRow);
  // Keys on the reserve lines at the end of the store are refused before the line is read.
  if (ed.CurrentLine > ed.Capacity - 3) {
    ed.Beep();
    return Next::Home;
  }
  const Editor& view = ed;  // reading only: the command itself writes what it changes
  ed.LineLength = static_cast<int16_t>(view.TextLines(ed.CurrentLine).size());
  ed.LineColourCode = static_cast<int16_t>(FirstColourByte(view.ColourLines(ed.CurrentLine)));
  if (ed.LastKey->IsExtended()) ed.ScanCode = ed.LastKey->Scan;
  return DispatchTableKey(ed);
}

void OpenKeyStep(Editor& ed) { OpenStep(ed, ed.LastKey && TypesIntoText(*ed.LastKey)); }

void RunEditLoop(Editor& ed, Next entry, const KeyWaitWatch& watch) {
  Next next = entry, previous = entry;
  while (next != Next::EndOfProgram) {
    // Each key's work is one step of the undo journal, from its dispatch to the next wait.
    if (next == Next::WaitForKeys) {
      CloseStep(ed);
      RefreshUnsavedMark(ed);
    }
    if (next == Next::Dispatch) OpenKeyStep(ed);
    if (watch && next == Next::WaitForKeys) watch(previous);
    const bool restarting = next == Next::Restart;
    previous = next;
    try {
      next = Step(ed, next);
    } catch (const ErrorNumber& error) {
      GeneralErrorHandling(ed, error.number);
      // A restart that fails again would report the same error after every key: once is
      // enough, and the keys go on working on the page as it stands.
      next = restarting ? Next::Home : Next::Restart;
    }
  }
  CloseStep(ed);
}
