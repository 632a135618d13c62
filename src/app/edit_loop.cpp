#include "app/edit_loop.h"

#include <exception>
#include <new>
#include <string>

#include "app/key_dispatch.h"
#include "commands/demonstration.h"
#include "editor/page_display.h"
#include "editor/paste.h"
#include "editor/window_title.h"
#include "frame/console.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/pc_colour.h"
#include "frame/editor_undo.h"

namespace {

Next Step(Editor& ed, Next next) {
  switch (next) {
    case Next::TopOfLoop:
      ed.screen.ShowCursor();
      ed.screen.SetColour(ed.ScreenColour, PcColour::Black, PcColour::Blue);
      return Next::WaitForKeys;
    case Next::WaitForKeys:
      ed.console.ShowTitle(WindowTitle(ed));
      // A mouse report is no key: LastKey holds none while it is handled, so that the step it
      // makes is never taken for typing (a click ends a typed run as any other key does).
      ed.LastKey = NextKeyOrMouse(ed);
      SayReplacedInput(ed);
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

// A restart that fails again would report the same error after every key: once is enough,
// and the keys go on working on the page as it stands.
Next AfterError(bool restarting) { return restarting ? Next::Home : Next::Restart; }

// The failure is no numbered error, so the program itself is at fault; its text tells a bug
// report where. The document in memory is untouched by it and the editor goes on.
void ReportProgramFault(Editor& ed, std::string what) {
  ed.LastProgramFault = what.empty() ? "an unknown failure" : std::move(what);
  GeneralErrorHandling(ed, Errors::ProgramFault, ed.LastProgramFault);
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
      GeneralErrorHandling(ed, error);
      next = AfterError(restarting);
    } catch (const ConsoleClosed&) {
      throw;
    } catch (const DemonstrationUnavailable&) {
      throw;
    } catch (const std::bad_alloc&) {
      GeneralErrorHandling(ed, Errors::OutOfMemory);
      next = AfterError(restarting);
    } catch (const std::exception& fault) {
      ReportProgramFault(ed, fault.what());
      next = AfterError(restarting);
    } catch (...) {
      ReportProgramFault(ed, "");
      next = AfterError(restarting);
    }
  }
  CloseStep(ed);
}
