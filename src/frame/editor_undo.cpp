/*
 * Lets the undo journal work on an Editor without knowing its layout: opening, closing, undoing
 * and redoing a step each wrap the Editor in an EditorTarget, through which the journal reaches
 * the slots, the view and the undone fields. The adapter holds just a reference and lives for one
 * call, so whatever lasts between steps is in the Editor and its Journal.
 */
#include "frame/editor_undo.h"

#include <utility>

namespace {

// Assigned field by field, so that the strings keep their buffers from step to step.
void CopyUndoneFields(const Editor& ed, UndoneFields& kept) {
  ForEachUndoneField(ed, kept, [](const char*, const auto& live, auto& copy) { copy = live; });
}

class EditorTarget final : public UndoTarget {
 public:
  explicit EditorTarget(Editor& ed) : ed_(ed) {}
  LineSlots& Slots(bool colours) override { return colours ? ed_.ColourLines : ed_.TextLines; }
  UndoView View() const override { return ViewOf(ed_); }
  void ShowView(const UndoView& view) override {
    ed_.TopOffset = view.TopOffset;
    ed_.CursorRow = view.CursorRow;
    ed_.CursorCol = view.CursorCol;
    ed_.CurrentLine = static_cast<int16_t>(view.TopOffset + view.CursorRow);
    ed_.screen.Locate(view.CursorRow, view.CursorCol);
  }
  void CopyFields(UndoneFields& kept) const override { CopyUndoneFields(ed_, kept); }
  bool SameFields(const UndoneFields& kept) const override {
    bool same = true;
    ForEachUndoneField(ed_, kept, [&](const char*, const auto& live, const auto& copy) { same = same && live == copy; });
    return same;
  }
  void ExchangeFields(UndoneFields& kept) override {
    // A swap rather than a copy: `kept` ends up with the values just replaced, so a second
    // exchange with the same record puts them back.
    ForEachUndoneField(ed_, kept, [](const char*, auto& live, auto& copy) { std::swap(live, copy); });
  }
  const std::string& DocumentName() const override { return ed_.CurrentName; }

 private:
  Editor& ed_;
};

}  // namespace

void OpenStep(Editor& ed, bool typed) {
  EditorTarget target(ed);
  ed.Journal.Open(target, typed);
}

void CloseStep(Editor& ed) {
  EditorTarget target(ed);
  ed.Journal.Close(target);
}

bool UndoLastStep(Editor& ed) {
  EditorTarget target(ed);
  return ed.Journal.Undo(target);
}

bool RedoNextStep(Editor& ed) {
  EditorTarget target(ed);
  return ed.Journal.Redo(target);
}

bool HasUnsavedWork(const Editor& ed) { return ed.Journal.HasUnsavedWork(ed.TextLines, ed.ColourLines, ed.CurrentName); }

UndoView ViewOf(const Editor& ed) {
  // Row and column come from the screen's cursor, not from CursorRow and CursorCol, which is why
  // ShowView also moves the screen's cursor.
  return {ed.TopOffset, static_cast<int16_t>(ed.screen.ScreenRow()), static_cast<int16_t>(ed.screen.ScreenCol())};
}

UndoneFields UndoneFieldsOf(const Editor& ed) {
  UndoneFields fields;
  CopyUndoneFields(ed, fields);
  return fields;
}
