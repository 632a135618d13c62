/*
 * Checks what a recording of slot changes yields, and that its records are enough to undo and redo
 * a step. Each case runs a step on real slots and a plain vector side by side, compares the
 * records as short strings, then plays them back and forward on the slots alone. The vector is
 * left untouched by the playback, so it still shows the state a redo must reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/document_store.h"

namespace {

// The last slot number; with slot 0 a store has 11 entries.
constexpr int Slots = 10;

// The slots and a plain model of them, written alike.
struct Store {
  LineSlots slots{Slots};
  std::vector<std::string> model;
  // The vector needs an entry for each slot from 0 to 10, as it is indexed unchecked. These writes
  // come before a recording starts, so they leave no record.
  Store(std::vector<std::string> first) : model(std::move(first)) {
    for (int n = 0; n <= Slots; ++n) slots.Set(n, model[static_cast<std::size_t>(n)]);
  }
  void Set(int n, const std::string& contents) {
    slots.Set(n, contents);
    model[static_cast<std::size_t>(n)] = contents;
  }
  void Rotate(int first, int last, int distance) {
    slots.Rotate(first, last, distance);
    // Brings a distance of either sign into 0 to count - 1: for slots 2 to 8, -2 becomes 5.
    // std::rotate turns towards the front, so it is given count - toEnd, here 2, and slot 4's text
    // lands in slot 2.
    const int count = last - first + 1, toEnd = ((distance % count) + count) % count;
    std::rotate(model.begin() + first, model.begin() + first + (count - toEnd), model.begin() + last + 1);
  }
  std::vector<std::string> Held() const {
    std::vector<std::string> held;
    for (int n = 0; n <= Slots; ++n) held.emplace_back(slots(n));
    return held;
  }
};

// A rotation reads "2..8>5", first and last slot and distance; a write reads "3+4=v", first slot,
// count and the old contents they shared. End() is one past the last slot.
std::string Shown(const SlotChange& change) {
  if (change.Moved())
    return std::to_string(change.slot) + ".." + std::to_string(change.End() - 1) + ">" + std::to_string(change.distance);
  return std::to_string(change.slot) + "+" + std::to_string(change.count) + "=" + std::string(change.contents.View());
}

std::vector<std::string> Vacant() { return std::vector<std::string>(Slots + 1, "v"); }

struct Case {
  const char* name;
  std::vector<std::string> first;
  std::function<void(Store&)> step;
  std::vector<std::string> records;
};

// A step recorded, then undone and redone the way the journal does it: the records last first,
// each run a slot at a time, then forward again.
TEST(LineSlotsRecording, KeepsTheOldContentsOfWhatAStepChangedAndUndoesAndRedoesIt) {
  std::vector<std::string> distinct = Vacant();
  for (int n = 1; n <= Slots; ++n) distinct[static_cast<std::size_t>(n)] = "line " + std::to_string(n);
  std::vector<std::string> longLines = Vacant();
  // Equal neighbours one byte over the limit, so only their length can keep them from joining.
  for (int n = 1; n <= Slots; ++n) longLines[static_cast<std::size_t>(n)] = std::string(SlotChange::RunContentsMax + 1, 'L');
  const auto setAll = [](int from, int to, const char* contents) {
    return [=](Store& s) {
      for (int n = from; n <= to; ++n) s.Set(n, contents);
    };
  };
  const std::vector<Case> cases = {
      {"one write", Vacant(), [](Store& s) { s.Set(3, "x"); }, {"3+1=v"}},
      {"a write taken back", Vacant(), [](Store& s) { s.Set(3, "x"), s.Set(3, "v"); }, {}},
      {"neighbours join a run", Vacant(), setAll(3, 6, "x"), {"3+4=v"}},
      {"a run grows downwards", Vacant(), [](Store& s) { s.Set(6, "x"), s.Set(5, "x"), s.Set(4, "x"); }, {"4+3=v"}},
      {"a run split where a slot came back",
       Vacant(),
       [&](Store& s) { setAll(3, 7, "x")(s), s.Set(5, "v"); },
       {"3+2=v", "6+2=v"}},
      {"different contents make no run", distinct, setAll(3, 4, "x"), {"3+1=line 3", "4+1=line 4"}},
      {"long contents make no run", longLines, setAll(3, 4, "x"), {"3+1=" + longLines[3], "4+1=" + longLines[4]}},
      {"a rotation is one record", distinct, [](Store& s) { s.Rotate(2, 8, 2); }, {"2..8>2"}},
      {"a rotation back by a negative distance", distinct, [](Store& s) { s.Rotate(2, 8, -2); }, {"2..8>5"}},
      {"a rotation that moves nothing", distinct, [](Store& s) { s.Set(3, "x"), s.Rotate(2, 8, 7); }, {"3+1=line 3"}},
      {"writes each side of a rotation, kept where they stand",
       distinct,
       [](Store& s) { s.Set(3, "x"), s.Rotate(1, 10, 1), s.Set(4, "y"), s.Set(3, "z"); },
       {"3+1=line 3", "1..10>1", "4+1=x", "3+1=line 2"}},
      {"a write taken back before a rotation", distinct, [](Store& s) { s.Set(3, "x"), s.Set(3, "line 3"), s.Rotate(1, 10, 3); },
       {"1..10>3"}},
      {"slot 0 too", Vacant(), [](Store& s) { s.Set(0, "zero"), s.Rotate(0, 2, 1); }, {"0+1=v", "0..2>1"}},
  };
  for (const Case& c : cases) {
    Store s(c.first);
    s.slots.StartRecording();
    c.step(s);
    std::vector<SlotChange> records;
    s.slots.StopRecording(records);
    std::vector<std::string> shown;
    for (const SlotChange& change : records) shown.push_back(Shown(change));
    EXPECT_EQ(shown, c.records) << c.name;
    EXPECT_EQ(s.Held(), s.model) << c.name;
    const std::vector<std::string> after = s.model;

    // The new contents that undoing takes out of the slots, by record, for the redo; a rotation's
    // entry stays empty.
    std::vector<std::vector<PackedLine>> exchanged(records.size());
    // Slot numbers in a record hold for the moment it was made, so later rotations must be turned
    // back first.
    for (std::size_t r = records.size(); r-- > 0;) {
      const SlotChange& change = records[r];
      if (change.Moved()) {
        s.slots.RotateUnrecorded(change.slot, change.End() - 1, -change.distance);
        continue;
      }
      for (int n = change.slot; n < change.End(); ++n) {
        // A copy for each slot, since the exchange overwrites it and the whole run shares one
        // record.
        PackedLine contents = change.contents;
        s.slots.Exchange(n, contents);
        exchanged[r].push_back(std::move(contents));
      }
    }
    EXPECT_EQ(s.Held(), c.first) << c.name << ": undone";
    for (std::size_t r = 0; r < records.size(); ++r) {
      const SlotChange& change = records[r];
      if (change.Moved()) {
        s.slots.RotateUnrecorded(change.slot, change.End() - 1, change.distance);
        continue;
      }
      for (int n = change.slot; n < change.End(); ++n) s.slots.Exchange(n, exchanged[r][static_cast<std::size_t>(n - change.slot)]);
    }
    EXPECT_EQ(s.Held(), after) << c.name << ": redone";
    std::size_t bytes = 0;
    // Slot 0 is left out, as HeldBytes does not count it.
    for (int n = 1; n <= Slots; ++n) bytes += after[static_cast<std::size_t>(n)].size();
    EXPECT_EQ(s.slots.HeldBytes(), bytes) << c.name;
  }
}

// A set that is not recording keeps nothing, and a recording started afresh forgets the last.
TEST(LineSlotsRecording, KeepsNothingOutsideARecording) {
  Store s(Vacant());
  s.Set(2, "before");
  s.slots.StartRecording();
  s.Set(3, "x");
  std::vector<SlotChange> records;
  s.slots.StopRecording(records);
  s.Set(4, "after");
  s.slots.StartRecording();
  s.Set(5, "y");
  s.slots.StopRecording(records);
  // The vector still held the first recording's record when passed in again, so a size of 1 also
  // shows that it is replaced, not added to.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(Shown(records[0]), "5+1=v");
}

}  // namespace
