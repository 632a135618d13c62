// The document as two parallel sets of line slots: the text of each line and its colour
// string. Slot 0 is never used; slots 1 to Capacity hold the document.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The largest store line 9 of CUST.QZ may ask for: every line number, with the room a
// command counts past the end, stays within the 16 bits the editor's state holds.
constexpr int MaxCapacity = 32000;
constexpr char VacantMark = static_cast<char>(176);  // the text of a vacant slot
inline const std::string BlankLine = " ";           // the text of a blank line
inline bool IsVacant(const std::string& text) { return text.size() == 1 && text[0] == VacantMark; }
constexpr int MaxLineLength = 80;
// A colour string whose first byte is this or more is uniform: the whole line in (byte - 100).
constexpr int UniformBase = 100;
// The colour of characters added past the end of a per-character line: white.
constexpr char NewTextColour = 7;

// A colour code of 100 (a uniform line of colour 0, from a default colour of 0 or a
// compacted line of colour-0 characters) counts as uniform everywhere, so no such line is
// ever lost to the repair of lines that cannot be shown.
constexpr bool IsUniform(int firstColourByte) { return firstColourByte >= UniformBase; }

// One slot's contents as they stood before a step changed them.
struct SlotChange {
  int16_t slot;
  std::string contents;
};

// One set of slots, 0 to the store's capacity; a slot number outside them raises error 9.
// Writing access is the one door through which the store changes: while a step is recorded,
// the first writing access to a slot keeps its old contents (a stamp per slot makes the test
// one comparison). Reads that change nothing use the const access and cost nothing more.
// The door also notes the slots written, so that the bytes the store holds are counted again
// only where they may have changed: the status row shows them after every redraw. As with the
// recording, a reference the door gives is written before the next count, never after it.
class LineSlots {
 public:
  explicit LineSlots(int capacity) { Resize(capacity); }
  // The last slot there is.
  int Last() const { return static_cast<int>(slots_.size()) - 1; }
  // Slots 0 to capacity, the lines kept as far as they reach.
  void Resize(int capacity);
  std::string& operator()(int n) {
    const std::size_t i = Index(n);
    if (stamps_[i] != epoch_) Touch(i);
    if (!written_[i]) NoteWritten(i);
    return slots_[i];
  }
  // The bytes held by slots 1 to Last.
  std::size_t HeldBytes() const;
  const std::string& operator()(int n) const { return slots_[Index(n)]; }

  // From here on the old contents of each slot written to are kept.
  void StartRecording();
  // The slots whose contents changed since StartRecording, with their old contents; the
  // recording ends.
  std::vector<SlotChange> StopRecording();
  // The slots written to so far in the recording, changed or not.
  const std::vector<SlotChange>& Recorded() const { return touched_; }
  // Exchanges a slot's contents with `contents`, unrecorded: undo and redo.
  void Exchange(int n, std::string& contents) {
    const std::size_t i = Index(n);
    if (!written_[i]) NoteWritten(i);
    slots_[i].swap(contents);
  }

 private:
  std::size_t Index(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= slots_.size()) OutsideTheStore();
    return static_cast<std::size_t>(n);
  }
  [[noreturn]] static void OutsideTheStore();
  void Touch(std::size_t i);
  void NoteWritten(std::size_t i) {
    written_[i] = 1;
    if (recountAll_) return;
    // Past a few, counting every slot again costs no more than the list would, and a command
    // that writes the whole store (a load, New) leaves no list of every slot behind.
    if (writtenSlots_.size() < slots_.size() / 16) writtenSlots_.push_back(static_cast<uint16_t>(i));
    else recountAll_ = true;
  }

  std::vector<std::string> slots_;
  // A slot whose stamp is the current epoch has been seen in this recording (or, between
  // recordings, needs no look).
  std::vector<uint64_t> stamps_;
  uint64_t epoch_ = 0;
  bool recording_ = false;
  std::vector<SlotChange> touched_;
  // The slots written since HeldBytes last counted them, and each slot's size as counted.
  mutable std::vector<uint8_t> written_;
  mutable std::vector<uint16_t> writtenSlots_;  // slot numbers fit in 16 bits (MaxCapacity)
  mutable bool recountAll_ = false;
  mutable std::vector<uint32_t> counted_;
  mutable std::size_t held_ = 0;
};

// A line held outside the store (the line store, the deleted line).
struct StoredLine {
  std::string text;
  std::string colours;
  friend bool operator==(const StoredLine&, const StoredLine&) = default;
};

// The first byte of a colour string as a number 0..255; an empty string raises error 5.
int FirstColourByte(const std::string& colours);
// A line's uniform colour code: 100 + colour, as one byte.
std::string UniformColour(int code);
