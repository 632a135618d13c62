#include "frame/document_store.h"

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

void LineSlots::Touch(std::size_t i) {
  stamps_[i] = epoch_;
  if (recording_) touched_.push_back({static_cast<int16_t>(i), slots_[i]});
}

void LineSlots::StartRecording() {
  ++epoch_;
  recording_ = true;
  touched_.clear();
}

std::vector<SlotChange> LineSlots::StopRecording() {
  ++epoch_;  // every slot is looked at again by the next recording
  recording_ = false;
  std::vector<SlotChange> changed = std::move(touched_);
  touched_.clear();
  std::erase_if(changed, [&](const SlotChange& c) { return c.contents == slots_[static_cast<std::size_t>(c.slot)]; });
  return changed;
}

int FirstColourByte(const std::string& colours) {
  if (colours.empty()) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<uint8_t>(colours[0]);
}

std::string UniformColour(int code) { return std::string(1, static_cast<char>(code)); }
