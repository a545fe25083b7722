// Pixel measures at a density: a measure made for 96 dots per inch, grown
// to another density by one factor and rounded to whole pixels.
#pragma once

namespace clarivex {

constexpr int kBaseDpi = 96;

// value * dpi / 96 rounded to the nearest whole pixel, halves away from zero.
constexpr int ScaledBy(int value, int dpi) {
  const long long product = static_cast<long long>(value) * dpi;
  const long long half = kBaseDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi));
}

}  // namespace clarivex
