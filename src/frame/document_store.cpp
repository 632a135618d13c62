#include "frame/document_store.h"

#include "frame/error_number.h"

void LineSlots::OutsideTheStore() { throw ErrorNumber{Errors::BadLineNumber}; }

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
