// The journal of steps that Alt-Z undoes and Alt-Y redoes. The edit loop opens a step before
// it hands a key to its command and closes it when the loop waits again; in between, the
// store keeps the old contents of each slot written to (LineSlots), and the scalar state a
// command can change (the view, the marks, the names, the line store and the deleted line)
// is compared with what it was at the opening. A command therefore needs no undo code.
// A kept step holds the other side of what it changed: undoing it exchanges that with the
// editor's state, and redoing exchanges it back. Writing files and printing are not undone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "frame/document_store.h"

struct Editor;

// Where the cursor stands on which page.
struct UndoView {
  int16_t TopOffset = 0, CursorRow = 1, CursorCol = 1;
  friend bool operator==(const UndoView&, const UndoView&) = default;
};

// Everything besides the store and the view that a step can change and an undo brings back.
struct UndoScalars {
  int16_t BlockStart = 0, BlockEnd = 0, BlockStartCol = 0, BlockEndCol = 0, BlockStartRow = 0;
  std::string CurrentName, LoadedName, ResidentName;
  StoredLine LineStore, DeletedLine;
  // A personal file open in the main document's place comes with its own AutoSave rule.
  int16_t AutoSaveLimit = 0, AutoSaveStash = 0;
  int16_t DefaultColourCode = 0;  // the colour of new lines, which Alt-= sets with the document's
  friend bool operator==(const UndoScalars&, const UndoScalars&) = default;
};

struct UndoRecord {
  bool colours;  // a change of ColourLines, else of TextLines
  SlotChange change;
};

struct UndoStepRecord {
  std::vector<UndoRecord> slots;  // in the order they were kept: undone last first
  UndoView view;
  UndoScalars scalars;
  uint64_t id = 0;
  // Names the text after this step: equal ids, equal text (steps that change only marks,
  // names or the view keep the id of the text they found).
  uint64_t textId = 0;
  bool typed = false;  // a typed character on `line`, which the next one on it may join
  int line = 0;
  std::size_t bytes = 0;
};

class UndoJournal {
 public:
  // The oldest steps go once either bound is passed (the newest step always stays).
  std::size_t MaxBytes = std::size_t{64} << 20;
  std::size_t MaxSteps = 100000;

  std::size_t Steps() const { return steps_.size(); }
  std::size_t Done() const { return done_; }
  std::size_t Bytes() const { return bytes_; }
  // How many steps went because of the bounds since the start.
  std::size_t Dropped() const { return dropped_; }
  bool StepOpen() const { return open_; }

 private:
  friend void OpenStep(Editor& ed, bool typed);
  friend void CloseStep(Editor& ed);
  friend bool UndoLastStep(Editor& ed);
  friend bool RedoNextStep(Editor& ed);
  friend bool HasUnsavedWork(const Editor& ed);
  friend void NoteDocumentSaved(Editor& ed);
  friend void NoteDocumentGone(Editor& ed);

  uint64_t StateTextId() const { return done_ > 0 ? steps_[done_ - 1].textId : baseTextId_; }
  void Push(UndoStepRecord step);
  void Insert(UndoStepRecord step);
  void Bound();
  // The records of a later recording join the step after its own; a slot it already kept
  // needs none (its contents are the same before it).
  void TakeIn(UndoStepRecord& step, std::vector<UndoRecord>& records);
  // An undo or redo inside an open step: the step goes on from the state it brought, so that
  // what the key does after it (the page shown afresh) is measured from there.
  static void Rebase(Editor& ed);
  // Step `index` and the editor's state change places: undoing it, or redoing it.
  void Apply(Editor& ed, std::size_t index, bool undo);

  std::deque<UndoStepRecord> steps_;
  std::size_t done_ = 0, bytes_ = 0, dropped_ = 0;
  uint64_t nextId_ = 1, baseTextId_ = 0;
  // By document name in upper case: the text last loaded or saved under it. Several documents
  // come and go through one journal (a load, New), and undo brings them back with their names.
  std::map<std::string, uint64_t> savedTextIds_;
  // The text of the document in memory was last loaded or saved under its name.
  bool IsSaved(const std::string& name) const;
  void NoteSaved(const std::string& name);
  // The open step loaded or saved the document under the name it has now.
  bool SavedInStep(const Editor& ed) const;
  // The step being recorded.
  bool open_ = false, openTyped_ = false, savedInStep_ = false;
  // The step that the typed characters since the last other key went into (0: none).
  uint64_t typedRunId_ = 0;
  int openLine_ = 0;
  UndoView openView_;
  UndoScalars openScalars_;
};

// Opens a step (closing one still open); `typed` when the key types a character.
void OpenStep(Editor& ed, bool typed);
// Closes the open step: kept when it changed the text or the scalars; a typed character on
// the line of the typed step before joins it; a change of the view alone (and vacant slots
// that the page painted as blank lines) joins the step before, or, with none done, is a step
// of its own, so that undoing everything brings the first page back. A kept step drops the
// steps that could be redone.
void CloseStep(Editor& ed);
// False when there is nothing more to undo / redo. The view comes back with the step; the
// caller shows the page.
bool UndoLastStep(Editor& ed);
bool RedoNextStep(Editor& ed);
// The document in memory holds text, and it differs from what was last loaded or saved under
// its name.
bool HasUnsavedWork(const Editor& ed);
// The document in memory is the one on disk now (a load, a new document, a save of the
// whole document under its name); within a step, as the step ends.
void NoteDocumentSaved(Editor& ed);
// The files of the document in memory are gone from the disk: its text is unsaved from now on.
void NoteDocumentGone(Editor& ed);
