// One row of an RGBA image, premultiplied into the B, G, R, A order of a
// 32-bit BMP.
#pragma once

#include <cstddef>
#include <cstdint>

// The premultiplication of one colour byte: integer division, no rounding.
inline std::uint8_t premultiply(std::uint8_t colour, std::uint8_t alpha) {
  return static_cast<std::uint8_t>(unsigned{colour} * alpha / 255u);
}

// Writes `pixels` pixels: B, G and R premultiplied by A, then A unchanged,
// from R, G, B, A. The rows must not overlap. The same bytes as premultiply
// pixel by pixel, four pixels at a time where SSE2 is there (every x86-64):
// the per-byte loop took 40 % of converting the large lighting image.
void premultiply_row(const std::uint8_t* rgba, std::uint8_t* bgra, std::size_t pixels);
