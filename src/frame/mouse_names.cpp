/*
 * Writes mouse reports as words and reads them back, using the same two word tables both ways. The
 * left button is the default and goes unwritten, and a wheel report never names a button.
 */
#include "frame/mouse_names.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

using Action = MouseEvent::Action;
using Button = MouseEvent::Button;

constexpr std::array<std::pair<Action, std::string_view>, 5> Actions{{
    {Action::Press, "Press"}, {Action::Drag, "Drag"}, {Action::Release, "Release"},
    {Action::WheelUp, "WheelUp"}, {Action::WheelDown, "WheelDown"}}};
constexpr std::array<std::pair<Button, std::string_view>, 4> Buttons{{
    {Button::Left, "Left"}, {Button::Middle, "Middle"}, {Button::Right, "Right"}, {Button::None, "None"}}};

bool IsWheel(Action action) { return action == Action::WheelUp || action == Action::WheelDown; }

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number from 1 to 9999, so "", "5x", "+5" and "0" are refused.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 9999) return std::nullopt;
  return value;
}

}  // namespace

std::string MouseName(const MouseEvent& event) {
  std::string name;
  for (const auto& [action, word] : Actions)
    if (action == event.action) name = word;
  // A button set in a wheel report is dropped here and reads back as the default, Left.
  if (!IsWheel(event.action) && event.button != Button::Left)
    for (const auto& [button, word] : Buttons)
      if (button == event.button) name += "-" + std::string(word);
  return name + "@" + std::to_string(event.row) + "," + std::to_string(event.col);
}

std::optional<MouseEvent> MouseByName(std::string_view name) {
  const std::size_t at = name.find('@'), comma = name.find(',');
  if (at == std::string_view::npos || comma == std::string_view::npos || comma < at) return std::nullopt;
  const std::string_view head = name.substr(0, at);
  const std::size_t dash = head.find('-');
  MouseEvent event;
  bool known = false;
  // Without a dash, the position is npos and substr takes the whole head as the action.
  for (const auto& [action, word] : Actions)
    if (head.substr(0, dash) == word) {
      event.action = action;
      known = true;
    }
  if (!known) return std::nullopt;
  if (dash != std::string_view::npos) {
    known = false;
    for (const auto& [button, word] : Buttons)
      if (head.substr(dash + 1) == word) {
        event.button = button;
        // A button after a wheel action makes the name unknown: "WheelUp-Left@3,1" is refused,
        // whereas "Press-Left@5,10" is accepted.
        known = !IsWheel(event.action);
      }
    if (!known) return std::nullopt;
  }
  // For "Press@5,10" the @ is at 5 and the comma at 7, which gives "5" and "10". A second comma
  // would fall in the column text and fail there.
  const auto row = Number(name.substr(at + 1, comma - at - 1)), col = Number(name.substr(comma + 1));
  if (!row || !col) return std::nullopt;
  event.row = *row;
  event.col = *col;
  return event;
}
