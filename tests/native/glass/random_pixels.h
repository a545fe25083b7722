// Reproducible random pixel content for the glass tests and benchmarks.
#pragma once

#include <cstdint>
#include <random>

#include "pixel_image.h"

namespace clarivex::glass::testing {

inline void FillRandom(PixelView view, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) PixelAt(view, x, y) = random();
  }
}

inline PixelImage RandomImage(int width, int height, std::uint32_t seed) {
  PixelImage image(width, height);
  FillRandom(image.View(), seed);
  return image;
}

}  // namespace clarivex::glass::testing
