/*
 * Turns the current second, or the fixed one, into text through one shared formatter, and reads
 * such a fixed moment from the environment.
 */
#include "platform/clock/system_clock.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

std::string SystemClock::Format(std::time_t now, const char* format) const {
  std::tm moment{};
  if (fixedUtc_)
    gmtime_r(&now, &moment);
  else
    localtime_r(&now, &moment);
  char text[32];
  // The length is 0 when the text does not fit, which gives an empty string.
  const std::size_t length = std::strftime(text, sizeof text, format, &moment);
  return std::string(text, length);
}

std::string SystemClock::TimeText() {
  const std::time_t now = fixedUtc_.value_or(std::time(nullptr));
  if (now != timeTextOf_) {
    timeText_ = Format(now, "%H:%M:%S");
    timeTextOf_ = now;
  }
  return timeText_;
}

std::string SystemClock::DateText() { return Format(fixedUtc_.value_or(std::time(nullptr)), "%m-%d-%Y"); }

std::optional<std::time_t> SourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  long long seconds = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  // The number must fill the whole value: "12x" stops at the x and "-5" parses but is negative, so
  // both give nothing.
  if (digits.empty() || fault != std::errc{} || end != digits.data() + digits.size() || seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}
