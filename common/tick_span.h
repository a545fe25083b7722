// Spans of GetTickCount time. The count wraps to 0 after about 49.7 days
// (GetTickCount64, which does not, is missing on Windows XP); an unsigned
// difference of two counts is right across the wrap as long as the span
// itself is shorter than that.
#pragma once

#include <cstdint>

namespace clarivex {

// Milliseconds from `since` to `now`, both GetTickCount values.
constexpr std::uint32_t TicksSince(std::uint32_t since, std::uint32_t now) { return now - since; }

// Whether `span` milliseconds have passed from `since` to `now`.
constexpr bool TicksPassed(std::uint32_t since, std::uint32_t now, std::uint32_t span) {
  return TicksSince(since, now) >= span;
}

}  // namespace clarivex
