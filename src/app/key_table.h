// The whole key table: every key the editor gives a meaning to, its command and the
// command's short name. A character key without a row is typed into the text.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "frame/key.h"
#include "frame/next.h"

struct KeyCommand {
  std::vector<Key> keys;
  Handler handler;
  std::string_view name;  // a few words, as key help and the manual name the command
};

// In the order the keys are tested; the first row that holds a key wins.
std::span<const KeyCommand> KeyTable();
