/*
 * Keeps the texts of pastes in a second queue beside the inputs, matched to their Paste keys by
 * order alone, so the two must be filled and emptied in step.
 */
#include "frame/input_queue.h"

#include <utility>

void InputQueue::PushPaste(std::string text) {
  pastes_.push_back(std::move(text));
  inputs_.push_back(Key::Extended(ScanCodes::Paste));
}

void InputQueue::Replace(const std::vector<Input>& inputs, const std::vector<std::string>& pastes) {
  inputs_.assign(inputs.begin(), inputs.end());
  pastes_.assign(pastes.begin(), pastes.end());
}

std::optional<Input> InputQueue::Take(bool withMouse) {
  while (!inputs_.empty()) {
    Input input = std::move(inputs_.front());
    inputs_.pop_front();
    const Key* key = std::get_if<Key>(&input);
    if (!key && !withMouse) continue;
    // An older text nobody fetched is cleared first, so a Paste key without a text cannot repeat
    // it.
    if (key && *key == Key::Extended(ScanCodes::Paste)) {
      lastPaste_.clear();
      if (!pastes_.empty()) {
        lastPaste_ = std::move(pastes_.front());
        pastes_.pop_front();
      }
    }
    return input;
  }
  return std::nullopt;
}

std::string InputQueue::TakePaste() { return std::exchange(lastPaste_, std::string()); }
