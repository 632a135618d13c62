/*
 * Matches the clock's time against a zero-padded 24-hour HH:MM:SS pattern and its date against a
 * zero-padded MM-DD-YYYY one.
 */
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <regex>

TEST(SystemClock, TextsHaveTheirFixedForms) {
  SystemClock clock;
  EXPECT_TRUE(std::regex_match(clock.TimeText(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d)"))) << clock.TimeText();
  EXPECT_TRUE(std::regex_match(clock.DateText(), std::regex(R"((0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])-\d{4})"))) << clock.DateText();
}
