// An owned pixel buffer with word-wise access, for tests and benchmarks.
#pragma once

#include <algorithm>
#include <cstdint>

#include "glass/pixel_view.h"

namespace clarivex::glass::testing {

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, std::uint32_t fill = 0) : buffer_(width, height) {
    Fill(fill);
  }

  int Width() const { return buffer_.Width(); }
  int Height() const { return buffer_.Height(); }
  PixelView View() { return buffer_.View(); }
  std::uint32_t& At(int x, int y) { return PixelAt(buffer_.View(), x, y); }
  void Fill(std::uint32_t value) { FillPixels(View(), 0, 0, Width(), Height(), value); }

 private:
  PixelBuffer buffer_;
};

// A skin whose every pixel names its own position, so a composed bitmap
// shows where each of its pixels came from.
inline std::uint32_t SourceOf(int x, int y) {
  return 0x80000000u | static_cast<std::uint32_t>(y) << 12 | static_cast<std::uint32_t>(x);
}

inline PixelImage PositionImage(int width, int height) {
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y) = SourceOf(x, y);
  }
  return image;
}

}  // namespace clarivex::glass::testing
