// The journal of steps that Alt-Z undoes and Alt-Y redoes. The edit loop opens a step before
// it hands a key to its command and closes it when the loop waits again; in between, the
// store keeps the old contents of each slot written to (LineSlots), and the fields of
// undone_fields.h are compared with what they were at the opening. A command therefore needs
// no undo code. A kept step holds the other side of what it changed: undoing it exchanges
// that with the editor's state, and redoing exchanges it back. Writing files and printing are
// not undone. The journal sees the editor only as an UndoTarget.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/document_store.h"
#include "frame/undone_fields.h"

// What the journal keeps the changes of: the text and colour slots, the view and the undone
// fields, and the name of the document they make.
class UndoTarget {
 public:
  virtual LineSlots& Slots(bool colours) = 0;
  virtual UndoView View() const = 0;
  virtual void ShowView(const UndoView& view) = 0;
  // The undone fields copied into `kept`, compared with it, exchanged with it.
  virtual void CopyFields(UndoneFields& kept) const = 0;
  virtual bool SameFields(const UndoneFields& kept) const = 0;
  virtual void ExchangeFields(UndoneFields& kept) = 0;
  virtual const std::string& DocumentName() const = 0;

 protected:
  ~UndoTarget() = default;
};

struct UndoRecord {
  bool colours;  // a change of the colour slots, else of the text slots
  SlotChange change;
};

// The fields a step changed, held apart so that a step that changed none stays small. A
// copied editor (the fuzzers start each input from one booted editor) copies them too.
struct StepFields : std::unique_ptr<UndoneFields> {
  using std::unique_ptr<UndoneFields>::unique_ptr;
  using std::unique_ptr<UndoneFields>::operator=;
  StepFields() = default;
  StepFields(StepFields&&) = default;
  StepFields& operator=(StepFields&&) = default;
  StepFields(const StepFields& other)
      : std::unique_ptr<UndoneFields>(other ? new UndoneFields(*other) : nullptr) {}
  StepFields& operator=(const StepFields& other) {
    reset(other ? new UndoneFields(*other) : nullptr);
    return *this;
  }
};

struct UndoStepRecord {
  std::vector<UndoRecord> slots;  // in the order they were kept: undone last first
  UndoView view;
  // Only when the step changed them: otherwise they are the same on both sides of it.
  StepFields fields;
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

  // Opens a step (closing one still open); `typed` when the key types a character.
  void Open(UndoTarget& target, bool typed);
  // Closes the open step: kept when it changed the text or the fields; a typed character on
  // the line of the typed step before joins it; a change of the view alone (and vacant slots
  // that the page painted as blank lines) joins the step before, or, with none done, is a
  // step of its own, so that undoing everything brings the first page back. A kept step
  // drops the steps that could be redone.
  void Close(UndoTarget& target);
  // False when there is nothing more to undo / redo. The view comes back with the step.
  bool Undo(UndoTarget& target);
  bool Redo(UndoTarget& target);
  // The text in memory (as the open step leaves it, within one) is the one on disk under
  // `name`: the caller that read or wrote it says under which.
  void NoteSaved(const std::string& name);
  // The text of these slots, the document `name`, holds text and differs from what was last
  // loaded or saved under that name.
  bool HasUnsavedWork(const LineSlots& text, const LineSlots& colours, const std::string& name) const;
  // The files of the document `name` are gone from the disk: its text is unsaved from now on.
  void NoteGone(const std::string& name);

 private:
  uint64_t StateTextId() const { return done_ > 0 ? steps_[done_ - 1].textId : baseTextId_; }
  void StartRecording(UndoTarget& target);
  // The records of both sets, in records_.
  std::vector<UndoRecord>& StopRecording(UndoTarget& target);
  void Push(UndoStepRecord step);
  void Insert(UndoStepRecord step);
  void Bound();
  // The records of a later recording join the step after its own; a slot it already kept
  // needs none (its contents are the same before it).
  void TakeIn(UndoStepRecord& step, std::vector<UndoRecord>& records);
  // An undo or redo inside an open step: the step goes on from the state it brought, so that
  // what the key does after it (the page shown afresh) is measured from there.
  void Rebase(UndoTarget& target);
  // Step `index` and the target's state change places: undoing it, or redoing it.
  void Apply(UndoTarget& target, std::size_t index, bool undo);
  bool IsSaved(const std::string& name) const;

  std::deque<UndoStepRecord> steps_;
  std::size_t done_ = 0, bytes_ = 0, dropped_ = 0;
  uint64_t nextId_ = 1, baseTextId_ = 0;
  // By document name in upper case: the text last loaded or saved under it. Several documents
  // come and go through one journal (a load, New), and undo brings them back with their names.
  std::map<std::string, uint64_t> savedTextIds_;
  // The step being recorded, and the name its text was loaded or saved under, if it was.
  bool open_ = false, openTyped_ = false;
  std::optional<std::string> savedInStep_;
  // The step that the typed characters since the last other key went into (0: none).
  uint64_t typedRunId_ = 0;
  int openLine_ = 0;
  UndoView openView_;
  UndoneFields openFields_;
  // The rooms the two sets of slots record into and the records of a step are gathered in,
  // kept from step to step.
  std::vector<SlotChange> recorded_[2];
  std::vector<UndoRecord> records_;
};
