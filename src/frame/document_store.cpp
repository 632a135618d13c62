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
  stamps_.resize(slots_.size());
  stamps_.shrink_to_fit();
  written_.assign(slots_.size(), 0);
  written_.shrink_to_fit();
  writtenSlots_.clear();
  recountAll_ = false;
  counted_.resize(slots_.size());
  counted_.shrink_to_fit();
  held_ = 0;
  for (std::size_t i = 1; i < slots_.size(); ++i) held_ += counted_[i] = static_cast<uint32_t>(slots_[i].size());
}

std::size_t LineSlots::HeldBytes() const {
  const auto recount = [&](std::size_t i) {
    written_[i] = 0;
    if (i == 0) return;
    held_ = held_ - counted_[i] + slots_[i].size();
    counted_[i] = static_cast<uint32_t>(slots_[i].size());
  };
  if (recountAll_) {
    for (std::size_t i = 0; i < slots_.size(); ++i) recount(i);
  } else {
    for (const std::size_t i : writtenSlots_) recount(i);
  }
  writtenSlots_.clear();
  recountAll_ = false;
  return held_;
}

void LineSlots::NextEpoch() {
  // After four billion epochs the stamps start again, every slot then stamped as never seen.
  if (++epoch_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    epoch_ = 1;
  }
}

void LineSlots::Touch(std::size_t i) {
  stamps_[i] = epoch_;
  if (!recording_) return;
  const int n = static_cast<int>(i);
  if (touched_.size() > segment_ && touched_.back().Joins(n, slots_[i])) return;
  touched_.push_back({static_cast<int16_t>(n), 1, 0, slots_[i]});
}

void LineSlots::PruneSegment() {
  // The records of a segment name different slots, so their order does not matter: a run
  // keeps its first changed stretch in its place, and any further ones go at the end.
  std::vector<SlotChange> further;
  std::size_t kept = segment_;
  for (std::size_t r = segment_; r < touched_.size(); ++r) {
    SlotChange& change = touched_[r];
    const int from = change.slot, to = change.End();
    bool placed = false;
    for (int n = from, first = -1; n <= to; ++n) {
      if (n < to && slots_[static_cast<std::size_t>(n)] != change.contents) {
        if (first < 0) first = n;
        continue;
      }
      if (first < 0) continue;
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
    if (placed && kept++ != r) touched_[kept - 1] = std::move(change);
  }
  touched_.resize(kept);
  std::move(further.begin(), further.end(), std::back_inserter(touched_));
}

void LineSlots::StartRecording() {
  NextEpoch();
  recording_ = true;
  touched_.clear();
  segment_ = 0;
}

std::vector<SlotChange> LineSlots::StopRecording() {
  NextEpoch();  // every slot is looked at again by the next recording
  recording_ = false;
  PruneSegment();
  segment_ = 0;
  return std::exchange(touched_, {});
}

int LineSlots::RotateSlots(int first, int last, int distance) {
  Index(first);
  Index(last);
  const int count = last - first + 1;
  const int toEnd = count < 2 ? 0 : (distance % count + count) % count;
  if (toEnd == 0) return 0;
  // The slots written so far are compared where they stand, before they move; the epoch
  // then has every slot written after the rotation kept again, at its new place.
  if (recording_) {
    PruneSegment();
    NextEpoch();
  }
  HeldBytes();  // the counts, all current, move with their slots
  const auto rotate = [&](auto& set) {
    const auto begin = set.begin() + first;
    std::rotate(begin, begin + (count - toEnd), begin + count);
  };
  rotate(slots_);
  rotate(counted_);
  return toEnd;
}

void LineSlots::Rotate(int first, int last, int distance) {
  const int toEnd = RotateSlots(first, last, distance);
  if (toEnd == 0 || !recording_) return;
  touched_.push_back({static_cast<int16_t>(first), static_cast<int16_t>(last - first + 1),
                      static_cast<int16_t>(toEnd), {}});
  segment_ = touched_.size();
}

void LineSlots::RotateUnrecorded(int first, int last, int distance) { RotateSlots(first, last, distance); }

int FirstColourByte(const std::string& colours) {
  if (colours.empty()) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<uint8_t>(colours[0]);
}

std::string UniformColour(int code) { return std::string(1, static_cast<char>(code)); }
