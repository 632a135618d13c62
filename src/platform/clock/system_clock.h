// The machine's clock in local time, as the status row and the print titles show it; or a
// fixed moment in UTC, for tools whose output must not change from one run to the next.
#pragma once
#include <ctime>
#include <optional>

#include "frame/clock.h"

class SystemClock : public Clock {
 public:
  explicit SystemClock(std::optional<std::time_t> fixedUtc = std::nullopt) : fixedUtc_(fixedUtc) {}
  std::string TimeText() override;  // "hh:mm:ss", 24-hour
  std::string DateText() override;  // "mm-dd-yyyy"

 private:
  std::string Format(std::time_t now, const char* format) const;
  std::optional<std::time_t> fixedUtc_;
  // The status row asks for the time at every key: the text is made once a second.
  std::time_t timeTextOf_ = -1;
  std::string timeText_;
};

// SOURCE_DATE_EPOCH, the moment reproducible builds agree on, when it is set to a number of
// seconds since 1970.
std::optional<std::time_t> SourceDateEpoch();
