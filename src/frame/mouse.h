// A mouse report as the editor sees it: what the button or wheel did and the screen cell
// (row 1..25, column 1..80 on a screen of that size) under the pointer. It is never a key:
// only the edit loop gives it a meaning, every other wait for a key passes it by.
#pragma once
#include <variant>

#include "frame/key.h"

struct MouseEvent {
  enum class Action { Press, Drag, Release, WheelUp, WheelDown } action = Action::Press;
  enum class Button { Left, Middle, Right, None } button = Button::Left;
  int row = 1, col = 1;
  friend constexpr bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// What a console delivers to the edit loop: a key press or a mouse report.
using Input = std::variant<Key, MouseEvent>;
