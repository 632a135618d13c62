// Undo and redo of the editor: its store, its view and the fields of undone_fields.h, kept by
// its UndoJournal (frame/undo_journal.h) a step at a time.
#pragma once
#include "frame/editor.h"

// Opens a step (closing one still open); `typed` when the key types a character.
void OpenStep(Editor& ed, bool typed);
// Closes the open step (UndoJournal::Close).
void CloseStep(Editor& ed);
// False when there is nothing more to undo / redo. The view comes back with the step; the
// caller shows the page.
bool UndoLastStep(Editor& ed);
bool RedoNextStep(Editor& ed);
// The document in memory holds text, and it differs from what was last loaded or saved under
// its name.
bool HasUnsavedWork(const Editor& ed);
// Where the cursor stands on which page, and the undone fields as they are now.
UndoView ViewOf(const Editor& ed);
UndoneFields UndoneFieldsOf(const Editor& ed);
