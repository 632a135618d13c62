/*
 * Compares snapshots of a whole editor to prove undo and redo. The caller takes an UndoState when
 * a run begins and hands it to CheckUndoAndRedo when the run is over; that function takes a second
 * one of the end, then undoes and redoes on the same editor. After each direction Difference sets
 * a fresh snapshot against the expected one and puts the first mismatch into words.
 */
#include "soak/undo_check.h"

UndoState::UndoState(const Editor& ed) : view(ViewOf(ed)), fields(UndoneFieldsOf(ed)) {
  // Starting at slot 0 makes the index in both vectors the slot number that Difference reports.
  for (int n = 0; n <= ed.TextLines.Last(); ++n) {
    texts.emplace_back(ed.TextLines(n));
    colours.emplace_back(ed.ColourLines(n));
  }
}

namespace {

std::string Difference(const UndoState& now, const UndoState& expected) {
  // A store grown by a load stays grown when the load is undone: its new slots are vacant then.
  if (now.texts.size() < expected.texts.size()) return "the store became smaller";
  // With 25 slots at the start and 191 now, slots 25 to 190 have to be vacant.
  for (std::size_t i = expected.texts.size(); i < now.texts.size(); ++i)
    if (!IsVacant(now.texts[i])) return "slot " + std::to_string(i) + " of the grown store is not vacant";
  for (std::size_t i = 0; i < expected.texts.size(); ++i) {
    if (now.texts[i] != expected.texts[i])
      return "the text of slot " + std::to_string(i) + " is \"" + now.texts[i] + "\", not \"" + expected.texts[i] +
             "\"";
    if (now.colours[i] != expected.colours[i]) return "the colours of slot " + std::to_string(i) + " differ";
  }
  if (now.view != expected.view)
    return "the view is line " + std::to_string(now.view.TopOffset) + " at row " + std::to_string(now.view.CursorRow) +
           ", column " + std::to_string(now.view.CursorCol) + " instead of line " +
           std::to_string(expected.view.TopOffset) + " at row " + std::to_string(expected.view.CursorRow) +
           ", column " + std::to_string(expected.view.CursorCol);
  std::string differs;
  // The callback cannot stop the walk over the fields, so the first name found is kept and later
  // ones are passed over.
  ForEachUndoneField(now.fields, expected.fields, [&](const char* name, const auto& a, const auto& b) {
    if (differs.empty() && !(a == b)) differs = std::string(name) + " differs";
  });
  return differs;
}

}  // namespace

std::string CheckUndoAndRedo(Editor& ed, const UndoState& start) {
  CloseStep(ed);
  const UndoState end(ed);
  // Read before the undo loop, while the steps still count as done; the redo loop goes exactly
  // this far.
  const std::size_t steps = ed.Journal.Done();
  while (UndoLastStep(ed)) {
  }
  // After dropped steps the undo loop ends short of the start, and a comparison with it would
  // report a difference that is no fault of undo.
  if (ed.Journal.Dropped() == 0)
    if (const std::string differs = Difference(UndoState(ed), start); !differs.empty())
      return "undo: after undoing all " + std::to_string(steps) + " steps " + differs;
  // Back to where the run ended, which may be before steps that an Alt-Z made redoable.
  for (std::size_t i = 0; i < steps; ++i)
    if (!RedoNextStep(ed)) return "redo: only " + std::to_string(i) + " of " + std::to_string(steps) + " steps redone";
  if (const std::string differs = Difference(UndoState(ed), end); !differs.empty())
    return "redo: after redoing all " + std::to_string(steps) + " steps " + differs;
  return "";
}
