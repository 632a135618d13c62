#include "frame/undo_journal.h"

#include <algorithm>
#include <utility>

#include "frame/editor.h"
#include "frame/short_name.h"

namespace {

UndoView LiveView(const Editor& ed) {
  return {ed.TopOffset, static_cast<int16_t>(ed.screen.ScreenRow()), static_cast<int16_t>(ed.screen.ScreenCol())};
}

void SetView(Editor& ed, const UndoView& view) {
  ed.TopOffset = view.TopOffset;
  ed.CursorRow = view.CursorRow;
  ed.CursorCol = view.CursorCol;
  ed.CurrentLine = static_cast<int16_t>(view.TopOffset + view.CursorRow);
  ed.screen.Locate(view.CursorRow, view.CursorCol);
}

// Every scalar of UndoScalars, as a pair of the editor's field and the record's.
template <typename Editor_, typename Scalars, typename Visit>
void ForEachScalar(Editor_& ed, Scalars& s, Visit visit) {
  visit(ed.BlockStart, s.BlockStart);
  visit(ed.BlockEnd, s.BlockEnd);
  visit(ed.BlockStartCol, s.BlockStartCol);
  visit(ed.BlockEndCol, s.BlockEndCol);
  visit(ed.BlockStartRow, s.BlockStartRow);
  visit(ed.CurrentName, s.CurrentName);
  visit(ed.LoadedName, s.LoadedName);
  visit(ed.ResidentName, s.ResidentName);
  visit(ed.LineStore.text, s.LineStore.text);
  visit(ed.LineStore.colours, s.LineStore.colours);
  visit(ed.DeletedLine.text, s.DeletedLine.text);
  visit(ed.DeletedLine.colours, s.DeletedLine.colours);
  visit(ed.AutoSaveLimit, s.AutoSaveLimit);
  visit(ed.AutoSaveStash, s.AutoSaveStash);
  visit(ed.DefaultColourCode, s.DefaultColourCode);
}

bool SameScalars(const Editor& ed, const UndoScalars& s) {
  bool same = true;
  ForEachScalar(ed, s, [&](const auto& live, const auto& kept) { same = same && live == kept; });
  return same;
}

// A vacant slot that became a blank line was only shown: the page paints vacant slots as
// blank lines. It is kept like any change but is no change of the text.
bool ShownAsBlank(bool colours, const std::string& held, const std::string& now) {
  return !colours && IsVacant(held) && now == BlankLine;
}

// Slots moved are a change of the text whatever they held.
bool OnlyShown(const Editor& ed, bool colours, const SlotChange& change) {
  if (change.Moved()) return false;
  for (int n = change.slot; n < change.End(); ++n)
    if (!ShownAsBlank(colours, change.contents, ed.TextLines(n))) return false;
  return true;
}

bool ChangesText(const Editor& ed, bool colours, const SlotChange& change) {
  if (change.Moved()) return true;
  const LineSlots& set = colours ? ed.ColourLines : ed.TextLines;
  for (int n = change.slot; n < change.End(); ++n)
    if (change.contents != set(n) && !ShownAsBlank(colours, change.contents, set(n))) return true;
  return false;
}

// A document of vacant slots and blank lines has nothing to lose. The search ends at the first
// line of text, which in a document with unsaved work is seldom far down.
bool HoldsText(const Editor& ed) {
  for (int n = 1; n <= ed.Capacity; ++n) {
    const std::string& text = ed.TextLines(n);
    if (!IsVacant(text) && text != BlankLine) return true;
  }
  return false;
}

std::size_t HeapBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t BytesOf(const UndoStepRecord& step) {
  std::size_t bytes = sizeof(UndoStepRecord) + step.slots.capacity() * sizeof(UndoRecord);
  for (const UndoRecord& record : step.slots) bytes += HeapBytes(record.change.contents);
  const auto& s = step.scalars;
  for (const std::string* text : {&s.CurrentName, &s.LoadedName, &s.ResidentName, &s.LineStore.text,
                                  &s.LineStore.colours, &s.DeletedLine.text, &s.DeletedLine.colours})
    bytes += HeapBytes(*text);
  return bytes;
}

void StartRecording(Editor& ed) {
  ed.TextLines.StartRecording();
  ed.ColourLines.StartRecording();
}

std::vector<UndoRecord> StopRecording(Editor& ed) {
  std::vector<UndoRecord> records;
  for (SlotChange& change : ed.TextLines.StopRecording()) records.push_back({false, std::move(change)});
  for (SlotChange& change : ed.ColourLines.StopRecording()) records.push_back({true, std::move(change)});
  return records;
}

// A run becomes a record for each of its slots, in its place: each takes its own slot's
// contents when it is exchanged.
void ExpandRuns(std::vector<UndoRecord>& records) {
  if (std::none_of(records.begin(), records.end(), [](const UndoRecord& r) { return !r.change.Moved() && r.change.count > 1; }))
    return;
  std::vector<UndoRecord> expanded;
  for (UndoRecord& record : records) {
    const SlotChange& change = record.change;
    if (change.Moved() || change.count == 1) {
      expanded.push_back(std::move(record));
      continue;
    }
    for (int n = change.slot; n < change.End(); ++n)
      expanded.push_back({record.colours, {static_cast<int16_t>(n), 1, 0, change.contents}});
  }
  records = std::move(expanded);
}

// Neighbouring slots of one set that hold the same become one run again.
void JoinRuns(std::vector<UndoRecord>& records) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    UndoRecord& record = records[i];
    const bool joins = kept > 0 && records[kept - 1].colours == record.colours && !record.change.Moved() &&
                       record.change.count == 1 &&
                       records[kept - 1].change.Joins(record.change.slot, record.change.contents);
    if (!joins && kept++ != i) records[kept - 1] = std::move(record);
  }
  records.resize(kept);
  if (records.capacity() > 2 * kept) records.shrink_to_fit();  // a run undone and redone
}

// Undoes or redoes one record on its set: the record takes what the slot held instead.
void ExchangeRecord(Editor& ed, UndoRecord& record, bool undo) {
  LineSlots& set = record.colours ? ed.ColourLines : ed.TextLines;
  SlotChange& change = record.change;
  if (change.Moved())
    set.RotateUnrecorded(change.slot, change.End() - 1, undo ? -change.distance : change.distance);
  else
    set.Exchange(change.slot, change.contents);
}

// The step's other side and the editor's state change places. Its records are undone last
// first, and redone in their order: a rotation moves the slots that records after it name.
void Exchange(Editor& ed, UndoStepRecord& step, bool undo) {
  std::vector<UndoRecord>& records = step.slots;
  ExpandRuns(records);
  if (undo)
    for (auto record = records.rbegin(); record != records.rend(); ++record) ExchangeRecord(ed, *record, true);
  else
    for (UndoRecord& record : records) ExchangeRecord(ed, record, false);
  JoinRuns(records);
  const UndoView live = LiveView(ed);
  SetView(ed, step.view);
  step.view = live;
  ForEachScalar(ed, step.scalars, [](auto& a, auto& b) { std::swap(a, b); });
}

}  // namespace

void UndoJournal::Rebase(Editor& ed) {
  UndoJournal& j = ed.Journal;
  if (!j.open_) return;
  StopRecording(ed);
  j.open_ = false;
  OpenStep(ed, false);
}

void UndoJournal::Push(UndoStepRecord step) {
  for (std::size_t i = done_; i < steps_.size(); ++i) bytes_ -= steps_[i].bytes;
  steps_.resize(done_);
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  done_ = steps_.size();
  Bound();
}

void UndoJournal::Insert(UndoStepRecord step) {
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(done_), std::move(step));
  ++done_;
  Bound();
}

void UndoJournal::TakeIn(UndoStepRecord& step, std::vector<UndoRecord>& records) {
  // A slot the step kept since its last rotation of that set needs no second record, as long
  // as no rotation of the records taken in came first.
  const auto keptSince = [&](bool colours) {
    std::size_t since = step.slots.size();
    while (since > 0 && !(step.slots[since - 1].colours == colours && step.slots[since - 1].change.Moved())) --since;
    return since;
  };
  const std::size_t end = step.slots.size(), since[2] = {keptSince(false), keptSince(true)};
  bool moved[2] = {false, false};
  for (UndoRecord& record : records) {
    const SlotChange& change = record.change;
    moved[record.colours] = moved[record.colours] || change.Moved();
    const bool known =
        !moved[record.colours] && change.count == 1 &&
        std::any_of(step.slots.begin() + static_cast<std::ptrdiff_t>(since[record.colours]),
                    step.slots.begin() + static_cast<std::ptrdiff_t>(end), [&](const UndoRecord& r) {
                      return r.colours == record.colours && r.change.slot <= change.slot && change.slot < r.change.End();
                    });
    if (!known) step.slots.push_back(std::move(record));
  }
  bytes_ -= step.bytes;
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
}

bool UndoJournal::IsSaved(const std::string& name) const {
  const auto saved = savedTextIds_.find(UpperCase(name));
  return saved != savedTextIds_.end() && saved->second == StateTextId();
}

bool UndoJournal::SavedInStep(const Editor& ed) const {
  // Resume brings the main document back from AS, where it was parked: saved as itself only
  // when AS is its name.
  const bool backFromParking = IsPersonalName(openScalars_.ResidentName) && !IsPersonalName(ed.ResidentName) &&
                               UpperCase(ed.CurrentName) != AutoSaveName;
  return savedInStep_ && !backFromParking;
}

void UndoJournal::NoteSaved(const std::string& name) { savedTextIds_[UpperCase(name)] = StateTextId(); }

void UndoJournal::Bound() {
  while ((bytes_ > MaxBytes || steps_.size() > MaxSteps) && steps_.size() > 1 && done_ > 0) {
    baseTextId_ = steps_.front().textId;
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --done_;
    ++dropped_;
  }
}

void OpenStep(Editor& ed, bool typed) {
  UndoJournal& j = ed.Journal;
  if (j.open_) CloseStep(ed);
  j.open_ = true;
  j.openTyped_ = typed;
  j.savedInStep_ = false;
  j.openView_ = LiveView(ed);
  j.openLine_ = j.openView_.TopOffset + j.openView_.CursorRow;
  // Assigned field by field, so that the strings keep their buffers from step to step.
  ForEachScalar(ed, j.openScalars_, [](const auto& live, auto& kept) { kept = live; });
  StartRecording(ed);
}

void CloseStep(Editor& ed) {
  UndoJournal& j = ed.Journal;
  if (!j.open_) return;
  j.open_ = false;
  std::vector<UndoRecord> records = StopRecording(ed);
  const Editor& view = ed;
  const bool textChanged = std::any_of(records.begin(), records.end(),
                                       [&](const UndoRecord& r) { return !OnlyShown(view, r.colours, r.change); });
  const bool kept = textChanged || !SameScalars(ed, j.openScalars_);
  const uint64_t runId = std::exchange(j.typedRunId_, 0);
  if (kept) {
    const bool joins = j.openTyped_ && runId != 0 && j.done_ == j.steps_.size() && j.done_ > 0 &&
                       j.steps_.back().id == runId && j.steps_.back().line == j.openLine_ && !j.savedInStep_ &&
                       !j.IsSaved(ed.CurrentName);
    if (joins) {
      UndoStepRecord& run = j.steps_.back();
      j.TakeIn(run, records);
      if (textChanged) run.textId = run.id;
      j.typedRunId_ = run.id;
    } else {
      UndoStepRecord step;
      step.slots = std::move(records);
      step.view = j.openView_;
      step.scalars = j.openScalars_;
      step.id = j.nextId_++;
      step.textId = textChanged ? step.id : j.StateTextId();
      step.typed = j.openTyped_;
      step.line = j.openLine_;
      if (step.typed) j.typedRunId_ = step.id;
      j.Push(std::move(step));
    }
  } else if (!records.empty() || LiveView(ed) != j.openView_) {
    if (j.done_ == 0) {
      // Nothing before it to take the move in: undoing everything must bring this page back.
      UndoStepRecord step;
      step.slots = std::move(records);
      step.view = j.openView_;
      step.scalars = j.openScalars_;
      step.id = j.nextId_++;
      step.textId = j.StateTextId();
      j.Insert(std::move(step));
    } else {
      // The step before takes in the slots it had not changed, so that undoing it undoes them too.
      j.TakeIn(j.steps_[j.done_ - 1], records);
    }
    if (j.openTyped_ && runId != 0 && j.done_ == j.steps_.size() && j.steps_.back().id == runId &&
        j.steps_.back().line == j.openLine_)
      j.typedRunId_ = runId;
  } else if (j.openTyped_) {
    j.typedRunId_ = runId;
  }
  if (j.SavedInStep(ed)) j.NoteSaved(ed.CurrentName);
  j.savedInStep_ = false;
}

void UndoJournal::Apply(Editor& ed, std::size_t index, bool undo) {
  UndoStepRecord& step = steps_[index];
  bytes_ -= step.bytes;
  Exchange(ed, step, undo);
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
  Rebase(ed);
}

bool UndoLastStep(Editor& ed) {
  UndoJournal& j = ed.Journal;
  if (j.done_ == 0) return false;
  j.Apply(ed, --j.done_, true);
  return true;
}

bool RedoNextStep(Editor& ed) {
  UndoJournal& j = ed.Journal;
  if (j.done_ == j.steps_.size()) return false;
  j.Apply(ed, j.done_++, false);
  return true;
}

bool HasUnsavedWork(const Editor& ed) {
  const UndoJournal& j = ed.Journal;
  if (j.open_ && j.SavedInStep(ed)) return false;
  bool changed = !j.IsSaved(ed.CurrentName);
  if (!changed && j.open_) {
    const auto changes = [&](bool colours, const LineSlots& set) {
      return std::any_of(set.Recorded().begin(), set.Recorded().end(),
                         [&](const SlotChange& change) { return ChangesText(ed, colours, change); });
    };
    changed = changes(false, ed.TextLines) || changes(true, ed.ColourLines);
  }
  return changed && HoldsText(ed);
}

void NoteDocumentSaved(Editor& ed) {
  UndoJournal& j = ed.Journal;
  if (j.open_)
    j.savedInStep_ = true;
  else
    j.NoteSaved(ed.CurrentName);
}

void NoteDocumentGone(Editor& ed) {
  UndoJournal& j = ed.Journal;
  j.savedTextIds_.erase(UpperCase(ed.CurrentName));
  j.savedInStep_ = false;
}
