#include "app/edit_loop.h"

#include <exception>
#include <new>
#include <string>

#include "app/key_dispatch.h"
#include "commands/demonstration.h"
#include "editor/page_display.h"
#include "frame/console.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/line_input.h"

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
  ed.LineLength = static_cast<int16_t>(ed.TextLines(ed.CurrentLine).size());
  ed.LineColourCode = static_cast<int16_t>(FirstColourByte(ed.ColourLines(ed.CurrentLine)));
  if (ed.LastKey->IsExtended()) ed.ScanCode = ed.LastKey->Scan;
  return DispatchTableKey(ed);
}

void RunEditLoop(Editor& ed, Next entry, const KeyWaitWatch& watch) {
  Next next = entry, previous = entry;
  while (next != Next::EndOfProgram) {
    if (watch && next == Next::WaitForKeys) watch(previous);
    const bool restarting = next == Next::Restart;
    previous = next;
    try {
      next = Step(ed, next);
    } catch (const ErrorNumber& error) {
      GeneralErrorHandling(ed, error.number);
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
}
