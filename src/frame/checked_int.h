// The 16-bit integers of the editor state: a value computed for one of them that lies outside
// -32768..32767 raises the overflow error (6) instead of wrapping round.
#pragma once
#include <concepts>
#include <cstdint>
#include <utility>

#include "frame/error_number.h"

template <std::integral T>
constexpr int16_t CheckedInt16(T value) {
  if (!std::in_range<int16_t>(value)) throw ErrorNumber{Errors::Overflow};
  return static_cast<int16_t>(value);
}
