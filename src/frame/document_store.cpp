/*
 * Keeps the lines of a document in numbered slots, tracks their total size and can record what the
 * slots held before they changed. Between StartRecording and StopRecording, Write and Swap save a
 * slot's old contents before its first change in a segment. A recorded Rotate closes the segment,
 * because slot numbers mean other lines afterwards. StopRecording hands the records over in an
 * order that matters from one segment to the next. Slot 0 is an extra slot left out of the size in
 * held_.
 */
#include "frame/document_store.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "frame/error_number.h"

void LineSlots::OutsideTheStore() { throw ErrorNumber{Errors::BadLineNumber}; }

void LineSlots::Resize(int capacity) {
  // A smaller store gives its memory back.
  slots_.resize(static_cast<std::size_t>(capacity) + 1);
  slots_.shrink_to_fit();
  kept_.assign(slots_.size(), false);
  kept_.shrink_to_fit();
  held_ = 0;
  for (std::size_t i = 1; i < slots_.size(); ++i) held_ += slots_[i].size();
}

void LineSlots::Write(std::size_t i, std::string_view contents) {
  if (recording_ && !kept_[i]) Keep(i);
  // Taking off the old size first keeps the sum from going below zero: 100 held, 10 replaced by
  // 25, gives 115.
  if (i != 0) held_ = held_ - slots_[i].size() + contents.size();
  slots_[i].Assign(contents);
}

void LineSlots::Swap(int a, int b) {
  const std::size_t i = Index(a), j = Index(b);
  for (const std::size_t k : {i, j})
    if (recording_ && !kept_[k]) Keep(k);
  // With one index 0, i + j is the other one. Its contents leave the count and those of slot 0
  // enter it, so the sizes must be read before the swap.
  if ((i == 0) != (j == 0)) held_ = held_ + slots_[0].size() - slots_[i + j].size();  // 0 is not counted
  swap(slots_[i], slots_[j]);
}

// Records nothing, even during a recording; the caller gets the old contents in `contents`.
void LineSlots::Exchange(int n, PackedLine& contents) {
  const std::size_t i = Index(n);
  if (i != 0) held_ = held_ - slots_[i].size() + contents.size();
  swap(slots_[i], contents);
}

void LineSlots::Keep(std::size_t i) {
  kept_[i] = true;
  const int n = static_cast<int>(i);
  // The size test keeps a slot from joining a record of an earlier segment, or the rotation that
  // closed it.
  if (touched_.size() > segment_ && touched_.back().Joins(n, slots_[i].View())) return;
  touched_.push_back({static_cast<int16_t>(n), 1, 0, slots_[i]});
}

void LineSlots::EndSegment() {
  if (touched_.size() == segment_) return;
  for (std::size_t r = segment_; r < touched_.size(); ++r)
    std::fill_n(kept_.begin() + touched_[r].slot, touched_[r].count, false);
  // The records of a segment name different slots, so their order does not matter: a run
  // keeps its first changed stretch in its place, and any further ones go at the end.
  std::vector<SlotChange> further;
  std::size_t kept = segment_;
  for (std::size_t r = segment_; r < touched_.size(); ++r) {
    SlotChange& change = touched_[r];
    // Both ends are taken now, as the loop overwrites change.slot and change.count. It runs one
    // step past the last slot to close a stretch still open there.
    const int from = change.slot, to = change.End();
    bool placed = false;
    for (int n = from, first = -1; n <= to; ++n) {
      if (n < to && slots_[static_cast<std::size_t>(n)].View() != change.contents.View()) {
        if (first < 0) first = n;
        continue;
      }
      if (first < 0) continue;
      // If a run covers slots 4..8 and slot 6 is back to its old contents, the record shrinks to
      // 4..5 and a second one for 7..8 goes to `further`.
      SlotChange stretch{static_cast<int16_t>(first), static_cast<int16_t>(n - first), 0, {}};
      if (placed) {
        stretch.contents = change.contents;
        further.push_back(std::move(stretch));
      } else {
        placed = true;
        change.slot = stretch.slot;
        change.count = stretch.count;
      }
      first = -1;
    }
    // Closes the gaps left by records without a change. `kept` does not overtake r, so no unread
    // record is overwritten, and the test avoids moving one onto itself.
    if (placed && kept++ != r) touched_[kept - 1] = std::move(change);
  }
  touched_.resize(kept);
  std::move(further.begin(), further.end(), std::back_inserter(touched_));
}

void LineSlots::StartRecording() {
  recording_ = true;
  touched_.clear();
  segment_ = 0;
}

void LineSlots::StopRecording(std::vector<SlotChange>& into) {
  EndSegment();
  recording_ = false;
  segment_ = 0;
  into.clear();
  into.swap(touched_);
}

int LineSlots::RotateSlots(int first, int last, int distance) {
  Index(first);
  Index(last);
  const int count = last - first + 1;
  // Brings the distance into 0..count-1: with five slots, -1 becomes 4 and 7 becomes 2. Fewer than
  // two slots have nothing to rotate, and a count of 0 would divide by zero.
  const int toEnd = count < 2 ? 0 : (distance % count + count) % count;
  if (toEnd == 0) return 0;
  // The slots written so far are compared where they stand, before they move; every slot
  // written after the rotation is then kept again, at its new place.
  if (recording_) EndSegment();
  const auto begin = slots_.begin() + first;
  // The last toEnd slots come to the front: A B C D E with 2 becomes D E A B C.
  std::rotate(begin, begin + (count - toEnd), begin + count);
  // What stood in slot 0 is now at toEnd and starts to count; what came into slot 0 stops
  // counting.
  if (first == 0) held_ = held_ + slots_[static_cast<std::size_t>(toEnd)].size() - slots_[0].size();  // 0 is not counted
  return toEnd;
}

void LineSlots::Rotate(int first, int last, int distance) {
  const int toEnd = RotateSlots(first, last, distance);
  if (toEnd == 0 || !recording_) return;
  touched_.push_back({static_cast<int16_t>(first), static_cast<int16_t>(last - first + 1),
                      static_cast<int16_t>(toEnd), {}});
  // Later changes start a new segment, since their slot numbers refer to the places after the
  // rotation.
  segment_ = touched_.size();
}

void LineSlots::RotateUnrecorded(int first, int last, int distance) { RotateSlots(first, last, distance); }

int FirstColourByte(std::string_view colours) {
  if (colours.empty()) throw ErrorNumber{Errors::IllegalArgument};
  // Through uint8_t, so that codes from 128 up do not turn negative where char is signed.
  return static_cast<uint8_t>(colours[0]);
}

std::string UniformColour(int code) { return std::string(1, static_cast<char>(code)); }
