#include "editor/autosave_step.h"

#include <cstdint>

#include "files/save_document.h"
#include "frame/editor.h"

Next AutoSaveStep(Editor& ed) {
  if (ed.AutoSaveCount < INT16_MAX) ++ed.AutoSaveCount;
  if (ed.AutoSaveCount > ed.AutoSaveLimit) {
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
