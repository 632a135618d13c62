// Mouse reports written as words, for key scripts, tests and key_check: "Press@5,10",
// "Drag@6,12", "Release@6,12", "WheelUp@3,1", "WheelDown@3,1", and a button other than the
// left one after a dash ("Press-Right@5,10", "Release-None@6,12").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frame/mouse.h"

std::string MouseName(const MouseEvent& event);
// Nothing when the word is not such a name.
std::optional<MouseEvent> MouseByName(std::string_view name);
