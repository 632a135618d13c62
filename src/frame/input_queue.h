// The input a console has received and not yet handed to the editor: keys and mouse reports
// in the order they came, and the text of each Paste key among them.
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frame/mouse.h"

class InputQueue {
 public:
  void Push(Input input) { inputs_.push_back(std::move(input)); }
  void Push(const std::vector<Input>& inputs) { inputs_.insert(inputs_.end(), inputs.begin(), inputs.end()); }
  // The key Paste, whose text TakePaste gives once the key is taken.
  void PushPaste(std::string text);
  // Everything waiting gives way to these.
  void Replace(const std::vector<Input>& inputs, const std::vector<std::string>& pastes);

  // The front input; mouse reports before it are dropped unless wanted. A Paste key beyond
  // the texts pushed pastes nothing.
  std::optional<Input> Take(bool withMouse);
  // The text of the Paste key taken last, once.
  std::string TakePaste();

  bool Empty() const { return inputs_.empty(); }
  std::size_t Size() const { return inputs_.size(); }

 private:
  std::deque<Input> inputs_;
  std::deque<std::string> pastes_;  // the texts of the Paste keys waiting in inputs_
  std::string lastPaste_;
};
