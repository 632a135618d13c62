// The time of day and the date, as the status row and the print titles show them.
#pragma once
#include <string>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string TimeText() = 0;  // "hh:mm:ss", 24-hour
  virtual std::string DateText() = 0;  // "mm-dd-yyyy"
};
