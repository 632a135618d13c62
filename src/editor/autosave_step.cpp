#include "editor/autosave_step.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "files/save_document.h"
#include "frame/editor.h"
#include "frame/error_handling.h"
#include "frame/error_number.h"
#include "frame/pc_colour.h"

namespace {

// A failed AutoSave is reported once, and typing goes on at row, col.
Next ReportAndGoOn(Editor& ed, int16_t number, int row, int col) {
  GeneralErrorHandling(ed, number);
  ed.screen.Locate(MessageRow, 1);
  ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
  ed.screen.Write(Editor::BlankRow);
  ed.screen.Locate(row, col);
  ed.screen.ShowCursor();
  return Next::StatusRefresh;
}

}  // namespace

Next AutoSaveStep(Editor& ed) {
  if (ed.AutoSaveCount < INT16_MAX) ++ed.AutoSaveCount;
  // The key typed again after an AutoSave counts 1: a limit below 1 would AutoSave it again, for ever.
  const std::string nameBefore = ed.CurrentName;
  const int row = ed.screen.ScreenRow(), col = ed.screen.ScreenCol();  // just past the typed key
  if (ed.AutoSaveCount > std::max<int16_t>(ed.AutoSaveLimit, 1)) {
    if (IsPersonalName(ed.ResidentName)) {
      try {
        return AutoSaveResidentFile(ed);
      } catch (const ErrorNumber& error) {
        ed.AutoSaveCount = 1;  // still not written back: "resume" writes it, the next try comes later
        return ReportAndGoOn(ed, error.number, row, col);
      }
    }
    if (!ed.AutoSaveAllowed) return Next::StatusRefresh;  // AS is not this editor's
    ed.CurrentName = AutoSaveName;
    ed.AutoSaveDue = 1;
    ed.SavedBlockStart = ed.BlockStart;
    ed.SavedBlockEnd = ed.BlockEnd;
  }
  if (ed.AutoSaveDue != 1) return Next::StatusRefresh;
  ed.BlockStart = 0;
  ed.BlockEnd = 0;
  try {
    return AutoSave(ed);
  } catch (const ErrorNumber& error) {
    // Reported once; typing goes on where it was, and the next try comes after another
    // AutoSaveLimit characters (or with F8).
    ed.AutoSaveDue = 0;
    ed.AutoSaveCount = 0;
    ed.BlockStart = ed.SavedBlockStart;
    ed.BlockEnd = ed.SavedBlockEnd;
    ed.CurrentName = nameBefore;
    return ReportAndGoOn(ed, error.number, row, col);
  }
}
