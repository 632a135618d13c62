/*
 * Both texts come from one helper that reads the clock afresh per call; a result too long for its
 * buffer would come back empty.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace {

std::string LocalNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace

std::string SystemClock::TimeText() { return LocalNow("%H:%M:%S"); }

std::string SystemClock::DateText() { return LocalNow("%m-%d-%Y"); }
