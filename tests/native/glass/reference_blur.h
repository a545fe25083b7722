// BlurBlock as plain scalar loops, one pair of pixels at a time in the order
// of its contract in glass/blur.h (three passes of overlapping 2 x 2 squares,
// side columns copied outwards, then the lighting). Slow, but short enough to
// check by eye, so it is the yardstick the vector paths must match bit for
// bit in tests and benchmarks.
#pragma once

#include "glass/blur.h"

namespace clarivex::glass::testing {

inline void ReferenceBlurBlock(PixelView p, const LightingSource* lighting) {
  const int w = p.width;
  const int h = p.height;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 1; y <= h - 3; ++y) {
      std::uint32_t* a = RowWords(p, y);
      std::uint32_t* b = RowWords(p, y + 1);
      for (int x = 2; x <= w - 3; ++x) {
        a[x] = b[x + 1] = Half(a[x], b[x + 1]);
        a[x + 1] = b[x] = Half(a[x + 1], b[x]);
        a[x] = a[x + 1] = Half(a[x], a[x + 1]);
        b[x] = b[x + 1] = Half(b[x], b[x + 1]);
      }
    }
  }
  for (int y = 0; y < h && w >= 3; ++y) {
    std::uint32_t* row = RowWords(p, y);
    row[0] = row[1] = row[2];
    row[w - 1] = row[w - 2] = row[w - 3];
  }
  if (lighting == nullptr) return;
  const PixelView& image = lighting->image;
  for (int y = 1; y <= h - 2; ++y) {
    for (int x = 2; x <= w - 2; ++x) {
      const int lx = lighting->originX + x;
      const int ly = lighting->originY + y;
      const std::uint32_t light = Contains(image, lx, ly) ? PixelAt(image, lx, ly) : 0u;
      PixelAt(p, x, y) = Lit(PixelAt(p, x, y), light);
    }
  }
}

}  // namespace clarivex::glass::testing
