#include "platform/clock/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <stdlib.h>
#include <thread>
#include <utility>

TEST(SystemClock, TextsHaveTheirFixedForms) {
  SystemClock clock;
  EXPECT_TRUE(std::regex_match(clock.TimeText(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << clock.TimeText();
  EXPECT_TRUE(std::regex_match(clock.DateText(), std::regex(R"((0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])-\d{4})"))) << clock.DateText();
}

// The text is made once a second, and made again once the second has passed.
TEST(SystemClock, TheTimeMovesOnWithTheClock) {
  SystemClock clock;
  const std::string first = clock.TimeText();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (clock.TimeText() == first && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_NE(clock.TimeText(), first);
}

// SOURCE_DATE_EPOCH fixes the moment, in UTC; anything but a count of seconds is no moment.
TEST(SystemClock, AFixedMomentIsShownInUtc) {
  SystemClock clock(std::time_t{1703462400 + 3 * 3600 + 4 * 60 + 5});  // 2023-12-25 03:04:05 UTC
  EXPECT_EQ(clock.TimeText(), "03:04:05");
  EXPECT_EQ(clock.DateText(), "12-25-2023");
  for (const auto& [text, seconds] : std::initializer_list<std::pair<const char*, std::optional<std::time_t>>>{
           {"1703462400", 1703462400}, {"0", 0}, {"", std::nullopt}, {"12x", std::nullopt}, {"-5", std::nullopt}}) {
    setenv("SOURCE_DATE_EPOCH", text, 1);
    EXPECT_EQ(SourceDateEpoch(), seconds) << text;
  }
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(SourceDateEpoch(), std::nullopt);
}
