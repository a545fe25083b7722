#include "common/tick_span.h"

#include <gtest/gtest.h>

namespace clarivex {
namespace {

struct SpanCase {
  const char* what;
  std::uint32_t since, now, expected;
};

const SpanCase kSpans[] = {
    {"plain", 1000, 1250, 250},
    {"same tick", 77, 77, 0},
    {"across the wrap", 0xFFFFFF00u, 0x00000064u, 0x164},
    {"started on the last tick", 0xFFFFFFFFu, 0, 1},
    {"ends on the last tick", 0xFFFFFFF0u, 0xFFFFFFFFu, 15},
};

TEST(TickSpan, ElapsedIsRightAcrossTheWrap) {
  for (const auto& c : kSpans) EXPECT_EQ(TicksSince(c.since, c.now), c.expected) << c.what;
}

TEST(TickSpan, ADeadlineAcrossTheWrapIsNeitherEarlyNorLate) {
  // 100 ms from 60 ms before the wrap: not passed on the wrap's last tick
  // (comparing the count with since + span, which wraps to 40, would say it
  // has) nor 30 ms after the wrap; passed at 40.
  const std::uint32_t since = 0xFFFFFFFFu - 59;
  EXPECT_FALSE(TicksPassed(since, 30, 100));
  EXPECT_FALSE(TicksPassed(since, 0xFFFFFFFFu, 100));
  EXPECT_TRUE(TicksPassed(since, 40, 100));
  EXPECT_TRUE(TicksPassed(since, 41, 100));
}

}  // namespace
}  // namespace clarivex
