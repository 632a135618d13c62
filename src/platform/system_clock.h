// The machine's clock in local time, as the status row and the print titles show it.
#pragma once
#include "frame/clock.h"

class SystemClock : public Clock {
 public:
  std::string TimeText() override;  // "hh:mm:ss", 24-hour
  std::string DateText() override;  // "mm-dd-yyyy"
};
