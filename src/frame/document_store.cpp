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
  counted_.resize(slots_.size());
  counted_.shrink_to_fit();
  held_ = 0;
  for (std::size_t i = 1; i < slots_.size(); ++i) held_ += counted_[i] = static_cast<uint32_t>(slots_[i].size());
}

std::size_t LineSlots::HeldBytes() const {
  for (const std::size_t i : writtenSlots_) {
    written_[i] = 0;
    if (i == 0) continue;
    held_ = held_ - counted_[i] + slots_[i].size();
    counted_[i] = static_cast<uint32_t>(slots_[i].size());
  }
  writtenSlots_.clear();
  return held_;
}

void LineSlots::Touch(std::size_t i) {
  stamps_[i] = epoch_;
  if (!recording_) return;
  const int n = static_cast<int>(i);
  if (touched_.size() > segment_ && touched_.back().Joins(n, slots_[i])) return;
  touched_.push_back({static_cast<int16_t>(n), 1, 0, slots_[i]});
}

void LineSlots::PruneSegment() {
  std::vector<SlotChange> changed;
  std::vector<std::pair<int, int>> stretches;
  for (std::size_t r = segment_; r < touched_.size(); ++r) {
    SlotChange& kept = touched_[r];
    // The stretches of the run whose slots no longer hold what it kept.
    stretches.clear();
    for (int n = kept.slot; n < kept.End(); ++n) {
      if (slots_[static_cast<std::size_t>(n)] == kept.contents) continue;
      if (!stretches.empty() && stretches.back().second == n)
        ++stretches.back().second;
      else
        stretches.emplace_back(n, n + 1);
    }
    for (std::size_t k = 0; k < stretches.size(); ++k)
      changed.push_back({static_cast<int16_t>(stretches[k].first),
                         static_cast<int16_t>(stretches[k].second - stretches[k].first), 0,
                         k + 1 == stretches.size() ? std::move(kept.contents) : kept.contents});
  }
  touched_.resize(segment_);
  std::move(changed.begin(), changed.end(), std::back_inserter(touched_));
}

void LineSlots::StartRecording() {
  ++epoch_;
  recording_ = true;
  touched_.clear();
  segment_ = 0;
}

std::vector<SlotChange> LineSlots::StopRecording() {
  ++epoch_;  // every slot is looked at again by the next recording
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
    ++epoch_;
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
