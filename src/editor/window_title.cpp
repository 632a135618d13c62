/*
 * Composes the title afresh from the editor's current state.
 */
#include "editor/window_title.h"

#include "frame/editor.h"
#include "frame/editor_undo.h"

std::string WindowTitle(const Editor& ed) {
  // The parentheses are needed: + binds tighter than ?:.
  return "Quillbright - " + ed.CurrentName + (HasUnsavedWork(ed) ? "*" : "");
}
