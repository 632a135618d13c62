#include "platform/clock/system_clock.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

std::string SystemClock::Now(const char* format) const {
  const std::time_t now = fixedUtc_.value_or(std::time(nullptr));
  std::tm moment{};
  if (fixedUtc_)
    gmtime_r(&now, &moment);
  else
    localtime_r(&now, &moment);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, format, &moment);
  return std::string(text, length);
}

std::string SystemClock::TimeText() { return Now("%H:%M:%S"); }

std::string SystemClock::DateText() { return Now("%m-%d-%Y"); }

std::optional<std::time_t> SourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  long long seconds = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (digits.empty() || fault != std::errc{} || end != digits.data() + digits.size() || seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}
