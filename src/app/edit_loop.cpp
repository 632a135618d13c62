#include "app/edit_loop.h"

#include "app/key_dispatch.h"
#include "commands/demonstration.h"
#include "editor/page_display.h"
#include "editor/window_title.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/pc_colour.h"
#include "frame/undo_journal.h"

namespace {

Next Step(Editor& ed, Next next) {
  switch (next) {
    case Next::TopOfLoop:
      ed.screen.ShowCursor();
      ed.screen.SetColour(ed.ScreenColour, PcColour::Black, PcColour::Blue);
      return Next::WaitForKeys;
    case Next::WaitForKeys:
      ed.console.ShowTitle(WindowTitle(ed));
      if (const std::optional<Key> key = NextKeyOrMouse(ed)) ed.LastKey = *key;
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
