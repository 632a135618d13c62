// The number of the error an action raises, or 0 when it raises none.
#pragma once
#include <cstdint>

#include "frame/error_number.h"

template <typename Action>
int16_t ErrorOf(Action action) {
  try {
    action();
  } catch (const ErrorNumber& error) {
    return error.number;
  }
  return 0;
}
