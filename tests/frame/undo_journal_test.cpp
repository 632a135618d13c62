#include <gtest/gtest.h>

#include <string>

#include "frame/editor_undo.h"
#include "support/editor_test.h"

namespace {

using UndoJournalBounds = BootedEditor;

// A character typed on each of the first rows: a step each.
void TypeOnRows(Session& s, int rows) {
  // Row 1 receives b and row 6 receives g.
  for (int row = 1; row <= rows; ++row) {
    PutCursor(s, row, 1);
    s.Type(std::string(1, static_cast<char>('a' + row)));
  }
}

// Either bound lets the oldest steps go; what is kept undoes and redoes whole.
TEST(UndoJournalBound, TheOldestStepsGoFirst) {
  struct Bound {
    const char* name;
    std::size_t steps, bytes, kept;
  };
  // A limit of one byte still keeps one step, so the latest change can be undone however small the
  // limit.
  for (const Bound bound : {Bound{"steps", 3, SIZE_MAX, 3}, Bound{"bytes", SIZE_MAX, 1, 1}}) {
    Session s;
    s.Boot();
    s.ed.Journal.MaxSteps = bound.steps;
    s.ed.Journal.MaxBytes = bound.bytes;
    TypeOnRows(s, 6);
    EXPECT_EQ(s.ed.Journal.Steps(), bound.kept) << bound.name;
    EXPECT_EQ(s.ed.Journal.Dropped(), 6 - bound.kept) << bound.name;
    for (std::size_t i = 0; i < bound.kept; ++i) s.Press({"Alt-Z"});
    for (int row = 1; row <= 6; ++row) {
      // With three steps kept, rows 1 to 3 have lost theirs and keep their letters, while rows 4
      // to 6 go back to blank.
      const bool beyondTheJournal = row <= 6 - static_cast<int>(bound.kept);
      EXPECT_EQ(s.ed.TextLines(row), beyondTheJournal ? std::string(1, static_cast<char>('a' + row)) : " ")
          << bound.name << " row " << row;
    }
    s.Press({"Alt-Z"});
    EXPECT_TRUE(s.Row(22).starts_with("Nothing more to undo")) << bound.name;
    for (std::size_t i = 0; i < bound.kept; ++i) s.Press({"Alt-Y"});
    EXPECT_EQ(s.ed.TextLines(6), "g") << bound.name;
  }
}

// The journal over a plain target: two small sets of slots, a view and the fields.
struct PlainTarget final : UndoTarget {
  LineSlots text{5}, colours{5};
  UndoView view;
  UndoneFields fields;
  const std::string name = "DOC";
  LineSlots& Slots(bool ofColours) override { return ofColours ? colours : text; }
  UndoView View() const override { return view; }
  void ShowView(const UndoView& shown) override { view = shown; }
  void CopyFields(UndoneFields& kept) const override { kept = fields; }
  bool SameFields(const UndoneFields& kept) const override { return kept == fields; }
  void ExchangeFields(UndoneFields& kept) override { std::swap(kept, fields); }
  const std::string& DocumentName() const override { return name; }
};

// A typed key that joins the run before it and changes a field: undoing the run brings back
// the field too, though the run's first key left the fields alone.
TEST(UndoJournalRun, AFieldChangedByALaterKeyOfTheRunComesBack) {
  PlainTarget target;
  UndoJournal journal;
  journal.Open(target, true);
  target.text.Set(1, "a");
  journal.Close(target);
  journal.Open(target, true);
  target.text.Set(1, "ab");
  target.fields.BlockStart = 5;
  journal.Close(target);
  EXPECT_EQ(journal.Steps(), 1u);
  ASSERT_TRUE(journal.Undo(target));
  EXPECT_EQ(target.text(1), "");
  EXPECT_EQ(target.fields.BlockStart, 0);
  ASSERT_TRUE(journal.Redo(target));
  EXPECT_EQ(target.text(1), "ab");
  EXPECT_EQ(target.fields.BlockStart, 5);
}

TEST_F(UndoJournalBounds, ThousandsOfTypedStepsStayWellInsideTheMemoryBound) {
  for (int i = 0; i < 10000; ++i) {
    // Switching between rows 1 and 2 makes each character a step of its own. The letters run x, x,
    // y, y, so successive ones on the same row differ.
    PutCursor(s, 1 + i % 2, 1);
    s.Type(i % 4 < 2 ? "x" : "y");
  }
  EXPECT_EQ(s.ed.Journal.Dropped(), 0u);
  EXPECT_EQ(s.ed.Journal.Steps(), 10000u);
  EXPECT_LT(s.ed.Journal.Bytes(), s.ed.Journal.MaxBytes / 4);
}

}  // namespace
