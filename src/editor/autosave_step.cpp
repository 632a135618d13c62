#include "editor/autosave_step.h"

#include <algorithm>
#include <cstdint>

#include "files/save_document.h"
#include "frame/editor.h"

Next AutoSaveStep(Editor& ed) {
  if (ed.AutoSaveCount < INT16_MAX) ++ed.AutoSaveCount;
  // The key typed again after an AutoSave counts 1: a limit below 1 would AutoSave it again, for ever.
  if (ed.AutoSaveCount > std::max<int16_t>(ed.AutoSaveLimit, 1)) {
    if (IsPersonalName(ed.ResidentName)) return AutoSaveResidentFile(ed);
    ed.CurrentName = AutoSaveName;
    ed.AutoSaveDue = 1;
    ed.SavedBlockStart = ed.BlockStart;
    ed.SavedBlockEnd = ed.BlockEnd;
  }
  if (ed.AutoSaveDue != 1) return Next::StatusRefresh;
  ed.BlockStart = 0;
  ed.BlockEnd = 0;
  return AutoSave(ed);
}
