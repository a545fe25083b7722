// A 32-bit picture in memory: 4 bytes per pixel (blue, green, red, alpha),
// rows top first, no padding. The converter fills it with premultiplied colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Bitmap32 {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;

  std::size_t row_bytes() const { return std::size_t{width} * 4; }
  std::uint8_t* scan_line(std::uint32_t y) { return pixels.data() + y * row_bytes(); }
  const std::uint8_t* scan_line(std::uint32_t y) const { return pixels.data() + y * row_bytes(); }
};
