// The soak's check of undo and redo: when a run of the program is over, undoing every step
// must give back the store, the view and the undone fields as the run began, byte for byte,
// and redoing the steps that were done the state it ended in.
#pragma once
#include <string>
#include <vector>

#include "frame/editor_undo.h"

struct UndoState {
  explicit UndoState(const Editor& ed);
  std::vector<std::string> texts, colours;
  UndoView view;
  UndoneFields fields;
};

// "" when both hold, else what differs, headed "undo:" or "redo:". The step still open is
// closed first. Without the journal's oldest steps (its bounds dropped them) only redo is checked.
std::string CheckUndoAndRedo(Editor& ed, const UndoState& start);
