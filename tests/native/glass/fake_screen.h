// A screen for the cache to read in tests: an image plus a record of what was
// captured where.
#pragma once

#include <cstdint>
#include <vector>

#include "glass/screen_cache_core.h"
#include "glass/screen_source.h"
#include "random_pixels.h"

namespace clarivex::glass::testing {

class FakeScreen : public ScreenSource {
 public:
  struct Capture_ {
    int x, y, width, height;
  };

  // The image shows the screen from (left, top), the virtual screen's
  // top-left corner.
  FakeScreen(int width, int height, std::uint32_t seed, int left = 0, int top = 0)
      : image(RandomImage(width, height, seed)), originX(left), originY(top) {}

  void Capture(int x, int y, PixelView into) override {
    captures.push_back(Capture_{x, y, into.width, into.height});
    for (int row = 0; row < into.height; ++row) {
      std::uint32_t* out = RowWords(into, row);
      for (int col = 0; col < into.width; ++col) {
        const int sx = x + col - originX;
        const int sy = y + row - originY;
        out[col] = Contains(image.View(), sx, sy) ? image.At(sx, sy) : kOffScreen;
      }
    }
  }
  void GiveWay() override { ++yields; }

  // Captures of a cell with its margin; every other capture is a probe.
  static bool IsBlock(const Capture_& c) { return c.height == ScreenCacheCore::BlockSize; }
  int BlockCaptures() const {
    int count = 0;
    for (const Capture_& c : captures) count += IsBlock(c) ? 1 : 0;
    return count;
  }
  int ProbeReads() const { return static_cast<int>(captures.size()) - BlockCaptures(); }

  static constexpr std::uint32_t kOffScreen = 0xFF203040u;
  PixelImage image;
  int originX = 0;
  int originY = 0;
  std::vector<Capture_> captures;
  int yields = 0;
};

}  // namespace clarivex::glass::testing
