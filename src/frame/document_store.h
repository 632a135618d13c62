// The document as two parallel sets of line slots: the text of each line and its colour
// string. Slot 0 is never used; slots 1 to Capacity hold the document.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/packed_line.h"

// The largest store line 9 of CUST.QZ may ask for: every line number, with the room a
// command counts past the end, stays within the 16 bits the editor's state holds.
constexpr int MaxCapacity = 32000;
constexpr char VacantMark = static_cast<char>(176);  // the text of a vacant slot
inline const std::string BlankLine = " ";           // the text of a blank line
inline bool IsVacant(std::string_view text) { return text.size() == 1 && text[0] == VacantMark; }
constexpr int MaxLineLength = 80;
// A colour string whose first byte is this or more is uniform: the whole line in (byte - 100).
constexpr int UniformBase = 100;
// The colour of characters added past the end of a per-character line: white.
constexpr char NewTextColour = 7;

// A colour code of 100 (a uniform line of colour 0, from a default colour of 0 or a
// compacted line of colour-0 characters) counts as uniform everywhere, so no such line is
// ever lost to the repair of lines that cannot be shown.
constexpr bool IsUniform(int firstColourByte) { return firstColourByte >= UniformBase; }

// One change of a set of slots as a step keeps it to undo it. With `distance` 0, slots `slot`
// to slot + count - 1 each held `contents` before the step changed them: one slot, or a run of
// slots that held the same, such as the vacant slots a load fills. Otherwise those slots were
// moved `distance` places towards the end of the range, the slots pushed past its end coming
// in at its start (F3, F4 and the block commands open and close room so): one record however
// many slots moved, with no contents, since undoing it moves them back.
struct SlotChange {
  int16_t slot = 0;
  int16_t count = 1;
  int16_t distance = 0;
  PackedLine contents;
  bool Moved() const { return distance != 0; }
  int End() const { return slot + count; }
  // Runs are of short contents (a vacant slot, a blank line, a uniform colour: what long
  // stretches of a store hold alike), which take no heap (PackedLine) and compare at once.
  static constexpr std::size_t RunContentsMax = 7;
  // Takes slot n into the run when it is a neighbour that held the same.
  bool Joins(int n, std::string_view held) {
    if (Moved() || (n != End() && n != slot - 1) || held.size() > RunContentsMax || held != contents.View()) return false;
    if (n < slot) slot = static_cast<int16_t>(n);
    ++count;
    return true;
  }
};

// One set of slots, 0 to the store's capacity; a slot number outside them raises error 9.
// Reading a slot is const and costs nothing; what it gives holds until the slot is next
// written or the slots move (a rotation, a new size), so it is read again after either. Writing goes through one door, Edit (or Set, which replaces the contents, or
// Swap): while a step is recorded, the first write to a slot keeps its old contents (a bit
// per slot makes the test one look), neighbours of equal old contents as one run; the bytes
// the store holds are counted there too. The slot is writable only inside the call, so no
// reference outlives a rotation. Rotate moves a range of slots as one record; the slots
// written after it are kept afresh, in its new order.
class LineSlots {
 public:
  explicit LineSlots(int capacity) { Resize(capacity); }
  // The last slot there is.
  int Last() const { return static_cast<int>(slots_.size()) - 1; }
  // Slots 0 to capacity, the lines kept as far as they reach.
  void Resize(int capacity);
  std::string_view operator()(int n) const { return slots_[Index(n)].View(); }
  // Hands a copy of slot n to `change` (a callable taking std::string&) to write, and keeps
  // what it leaves: a change that fails half way changes nothing.
  template <typename Change>
  void Edit(int n, Change&& change) {
    const std::size_t i = Index(n);
    if (editing_) {  // an edit inside an edit of this set: a copy of its own
      std::string copy(slots_[i].View());
      change(copy);
      Write(i, copy);
      return;
    }
    struct Editing {
      bool& on;
      ~Editing() { on = false; }
    } editing{editing_ = true};
    scratch_.assign(slots_[i].View());
    change(scratch_);
    Write(i, scratch_);
  }
  void Set(int n, std::string_view contents) { Write(Index(n), contents); }
  // Slots a and b exchange their contents.
  void Swap(int a, int b);
  // The bytes held by slots 1 to Last.
  std::size_t HeldBytes() const { return held_; }

  // From here on the old contents of each slot written to are kept.
  void StartRecording();
  // The changes since StartRecording, in their order: the slots whose contents changed, with
  // their old contents, and the rotations; the recording ends. `into` is emptied first and
  // keeps its room from step to step.
  void StopRecording(std::vector<SlotChange>& into);
  // The changes recorded so far; the slots written to since the last rotation are there
  // whether they changed or not.
  const std::vector<SlotChange>& Recorded() const { return touched_; }
  // Moves slots first..last `distance` places towards last (towards first when negative),
  // those pushed past one end coming in at the other.
  void Rotate(int first, int last, int distance);
  // Exchanges a slot's contents with `contents`, unrecorded: undo and redo.
  void Exchange(int n, PackedLine& contents);
  // Rotate, unrecorded: undo and redo.
  void RotateUnrecorded(int first, int last, int distance);

 private:
  std::size_t Index(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= slots_.size()) OutsideTheStore();
    return static_cast<std::size_t>(n);
  }
  [[noreturn]] static void OutsideTheStore();
  void Write(std::size_t i, std::string_view contents);
  void Keep(std::size_t i);
  // The rotation, brought to a distance 0..count-1 towards last: 0 when nothing moves.
  int RotateSlots(int first, int last, int distance);
  // Ends the segment since the last rotation: its slots are looked at afresh from here on,
  // and the records of those whose contents are what they held are dropped.
  void EndSegment();

  std::vector<PackedLine> slots_;
  // The slots kept since the last rotation: exactly those the segment's records name.
  std::vector<bool> kept_;
  bool recording_ = false;
  std::vector<SlotChange> touched_;
  // Where the records after the last rotation begin in touched_.
  std::size_t segment_ = 0;
  std::size_t held_ = 0;
  std::string scratch_;  // the slot being edited
  bool editing_ = false;
};

// A line held outside the store (the line store, the deleted line).
struct StoredLine {
  std::string text;
  std::string colours;
  friend bool operator==(const StoredLine&, const StoredLine&) = default;
};

// The first byte of a colour string as a number 0..255; an empty string raises error 5.
int FirstColourByte(std::string_view colours);
// A line's uniform colour code: 100 + colour, as one byte.
std::string UniformColour(int code);
