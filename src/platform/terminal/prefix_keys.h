// The second way in for the keys a desktop takes before the terminal sees them: Ctrl-] and a
// short code ("1".."0" F1..F10, "s"/"c"/"a" and a digit Shift/Ctrl/Alt-Fn, "m" and a key
// Alt-key, "^" and a cursor key Ctrl-key, Ctrl-] again a literal Ctrl-]). Pure: keys in,
// keys out, and the notice the console shows while a code is unfinished.
#pragma once
#include <optional>
#include <string_view>

#include "frame/key.h"

class PrefixKeys {
 public:
  static constexpr uint8_t Prefix = 0x1D;  // Ctrl-]

  struct Outcome {
    std::optional<Key> key;  // the key for the editor, if one is complete
    bool beep = false;       // an unknown code: the prefix is dropped
  };

  Outcome Take(Key key);
  bool Pending() const { return state_ != State::Idle; }
  // What is pending and what may follow, for the message row (at most 79 characters).
  std::string_view Notice() const;

 private:
  enum class State { Idle, Prefix, Shift, Ctrl, Alt, AltKey, CtrlKey };
  Outcome AfterPrefix(Key key);
  Outcome Finish(std::optional<Key> key);

  State state_ = State::Idle;
};
