#include "frame/undo_journal.h"

#include <algorithm>
#include <utility>

#include "frame/short_name.h"

namespace {

// A vacant slot that became a blank line was only shown: the page paints vacant slots as
// blank lines. It is kept like any change but is no change of the text.
bool ShownAsBlank(bool colours, std::string_view held, std::string_view now) {
  return !colours && IsVacant(held) && now == BlankLine;
}

// Slots moved are a change of the text whatever they held.
bool OnlyShown(const LineSlots& text, bool colours, const SlotChange& change) {
  if (change.Moved()) return false;
  for (int n = change.slot; n < change.End(); ++n)
    if (!ShownAsBlank(colours, change.contents.View(), text(n))) return false;
  return true;
}

bool ChangesText(const LineSlots& set, bool colours, const SlotChange& change) {
  if (change.Moved()) return true;
  for (int n = change.slot; n < change.End(); ++n)
    if (change.contents.View() != set(n) && !ShownAsBlank(colours, change.contents.View(), set(n))) return true;
  return false;
}

// A document of vacant slots and blank lines has nothing to lose. The search ends at the first
// line of text, which in a document with unsaved work is seldom far down.
bool HoldsText(const LineSlots& text) {
  for (int n = 1; n <= text.Last(); ++n)
    if (!IsVacant(text(n)) && text(n) != BlankLine) return true;
  return false;
}

std::size_t HeapBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }
std::size_t HeapBytes(const StoredLine& line) { return HeapBytes(line.text) + HeapBytes(line.colours); }
std::size_t HeapBytes(int16_t) { return 0; }
std::size_t HeapBytes(char) { return 0; }

std::size_t BytesOf(const UndoStepRecord& step) {
  std::size_t bytes = sizeof(UndoStepRecord) + step.slots.capacity() * sizeof(UndoRecord);
  for (const UndoRecord& record : step.slots) bytes += record.change.contents.HeapBytes();
  if (step.fields) {
    bytes += sizeof(UndoneFields);
    ForEachUndoneField(*step.fields, *step.fields, [&](const char*, const auto& field, const auto&) { bytes += HeapBytes(field); });
  }
  return bytes;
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
                       records[kept - 1].change.Joins(record.change.slot, record.change.contents.View());
    if (!joins && kept++ != i) records[kept - 1] = std::move(record);
  }
  records.resize(kept);
  if (records.capacity() > 2 * kept) records.shrink_to_fit();  // a run undone and redone
}

// The records of a step that is kept, in room their own size or little more.
std::vector<UndoRecord> KeptRecords(std::vector<UndoRecord>& records) {
  std::vector<UndoRecord> kept = std::move(records);
  if (kept.capacity() > 2 * kept.size()) kept.shrink_to_fit();
  return kept;
}

// Undoes or redoes one record on its set: the record takes what the slot held instead.
void ExchangeRecord(UndoTarget& target, UndoRecord& record, bool undo) {
  LineSlots& set = target.Slots(record.colours);
  SlotChange& change = record.change;
  if (change.Moved())
    set.RotateUnrecorded(change.slot, change.End() - 1, undo ? -change.distance : change.distance);
  else
    set.Exchange(change.slot, change.contents);
}

// The step's other side and the target's state change places. Its records are undone last
// first, and redone in their order: a rotation moves the slots that records after it name.
void Exchange(UndoTarget& target, UndoStepRecord& step, bool undo) {
  std::vector<UndoRecord>& records = step.slots;
  ExpandRuns(records);
  if (undo)
    for (auto record = records.rbegin(); record != records.rend(); ++record) ExchangeRecord(target, *record, true);
  else
    for (UndoRecord& record : records) ExchangeRecord(target, record, false);
  JoinRuns(records);
  const UndoView live = target.View();
  target.ShowView(step.view);
  step.view = live;
  if (step.fields) target.ExchangeFields(*step.fields);
}

}  // namespace

void UndoJournal::StartRecording(UndoTarget& target) {
  target.Slots(false).StartRecording();
  target.Slots(true).StartRecording();
}

std::vector<UndoRecord>& UndoJournal::StopRecording(UndoTarget& target) {
  records_.clear();
  for (const bool colours : {false, true}) {
    std::vector<SlotChange>& recorded = recorded_[colours];
    target.Slots(colours).StopRecording(recorded);
    for (SlotChange& change : recorded) records_.push_back({colours, std::move(change)});
  }
  return records_;
}

void UndoJournal::Rebase(UndoTarget& target) {
  if (!open_) return;
  StopRecording(target);
  open_ = false;
  Open(target, false);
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

void UndoJournal::NoteSaved(const std::string& name) {
  if (open_)
    savedInStep_ = name;
  else
    savedTextIds_[UpperCase(name)] = StateTextId();
}

void UndoJournal::Bound() {
  while ((bytes_ > MaxBytes || steps_.size() > MaxSteps) && steps_.size() > 1 && done_ > 0) {
    baseTextId_ = steps_.front().textId;
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --done_;
    ++dropped_;
  }
}

void UndoJournal::Open(UndoTarget& target, bool typed) {
  if (open_) Close(target);
  open_ = true;
  openTyped_ = typed;
  savedInStep_.reset();
  openView_ = target.View();
  openLine_ = openView_.TopOffset + openView_.CursorRow;
  target.CopyFields(openFields_);
  StartRecording(target);
}

void UndoJournal::Close(UndoTarget& target) {
  if (!open_) return;
  open_ = false;
  std::vector<UndoRecord>& records = StopRecording(target);
  const LineSlots& text = target.Slots(false);
  const bool textChanged = std::any_of(records.begin(), records.end(),
                                       [&](const UndoRecord& r) { return !OnlyShown(text, r.colours, r.change); });
  const bool fieldsChanged = !target.SameFields(openFields_);
  const bool kept = textChanged || fieldsChanged;
  const uint64_t runId = std::exchange(typedRunId_, 0);
  if (kept) {
    const bool joins = openTyped_ && runId != 0 && done_ == steps_.size() && done_ > 0 && steps_.back().id == runId &&
                       steps_.back().line == openLine_ && !savedInStep_ && !IsSaved(target.DocumentName());
    if (joins) {
      UndoStepRecord& run = steps_.back();
      // Without fields of its own the run left them as they were when it began.
      if (fieldsChanged && !run.fields) run.fields = std::make_unique<UndoneFields>(openFields_);
      TakeIn(run, records);
      if (textChanged) run.textId = run.id;
      typedRunId_ = run.id;
    } else {
      UndoStepRecord step;
      step.slots = KeptRecords(records);
      step.view = openView_;
      if (fieldsChanged) step.fields = std::make_unique<UndoneFields>(openFields_);
      step.id = nextId_++;
      step.textId = textChanged ? step.id : StateTextId();
      step.typed = openTyped_;
      step.line = openLine_;
      if (step.typed) typedRunId_ = step.id;
      Push(std::move(step));
    }
  } else if (!records.empty() || target.View() != openView_) {
    if (done_ == 0) {
      // Nothing before it to take the move in: undoing everything must bring this page back.
      UndoStepRecord step;
      step.slots = KeptRecords(records);
      step.view = openView_;
      step.id = nextId_++;
      step.textId = StateTextId();
      Insert(std::move(step));
    } else {
      // The step before takes in the slots it had not changed, so that undoing it undoes them too.
      TakeIn(steps_[done_ - 1], records);
    }
    if (openTyped_ && runId != 0 && done_ == steps_.size() && steps_.back().id == runId && steps_.back().line == openLine_)
      typedRunId_ = runId;
  } else if (openTyped_) {
    typedRunId_ = runId;
  }
  if (savedInStep_) savedTextIds_[UpperCase(*savedInStep_)] = StateTextId();
  savedInStep_.reset();
}

void UndoJournal::Apply(UndoTarget& target, std::size_t index, bool undo) {
  UndoStepRecord& step = steps_[index];
  bytes_ -= step.bytes;
  Exchange(target, step, undo);
  step.bytes = BytesOf(step);
  bytes_ += step.bytes;
  Rebase(target);
}

bool UndoJournal::Undo(UndoTarget& target) {
  if (done_ == 0) return false;
  Apply(target, --done_, true);
  return true;
}

bool UndoJournal::Redo(UndoTarget& target) {
  if (done_ == steps_.size()) return false;
  Apply(target, done_++, false);
  return true;
}

bool UndoJournal::HasUnsavedWork(const LineSlots& text, const LineSlots& colours, const std::string& name) const {
  if (open_ && savedInStep_ && UpperCase(*savedInStep_) == UpperCase(name)) return false;
  bool changed = !IsSaved(name);
  if (!changed && open_) {
    const auto changes = [&](bool isColours, const LineSlots& set) {
      return std::any_of(set.Recorded().begin(), set.Recorded().end(),
                         [&](const SlotChange& change) { return ChangesText(set, isColours, change); });
    };
    changed = changes(false, text) || changes(true, colours);
  }
  return changed && HoldsText(text);
}

void UndoJournal::NoteGone(const std::string& name) {
  savedTextIds_.erase(UpperCase(name));
  savedInStep_.reset();
}
