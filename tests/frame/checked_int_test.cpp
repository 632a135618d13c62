/*
 * Converts values of several integer types to int16_t: those in -32768..32767 come through
 * unchanged, while 32768, -32769 or an oversized size raise Errors::Overflow, whose number ErrorOf
 * hands back.
 */
#include "frame/checked_int.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "support/error_of.h"

namespace {

TEST(CheckedInt16, KeepsEveryValueOfTheRangeAndRaisesOverflowOutsideIt) {
  EXPECT_EQ(CheckedInt16(-32768), INT16_MIN);
  EXPECT_EQ(CheckedInt16(32767L), INT16_MAX);
  EXPECT_EQ(CheckedInt16(std::size_t{80}), 80);
  EXPECT_EQ(ErrorOf([] { CheckedInt16(32768); }), Errors::Overflow);
  EXPECT_EQ(ErrorOf([] { CheckedInt16(-32769LL); }), Errors::Overflow);
  // A size never wraps round into the range.
  EXPECT_EQ(ErrorOf([] { CheckedInt16(std::size_t{65536 + 5}); }), Errors::Overflow);
}

}  // namespace
