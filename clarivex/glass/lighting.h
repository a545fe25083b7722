// The lighting image that brightens the blurred desktop.
#pragma once

#include <cstdint>
#include <string>

#include "glass/pixel_view.h"

namespace clarivex::glass {

// Three quarters of the pixel and a quarter of the light, byte-wise:
// ⌊p/2⌋ + ⌊p/4⌋ + ⌊l/4⌋.
constexpr std::uint32_t Lit(std::uint32_t p, std::uint32_t l) {
  return ((p & 0xFEFEFEFEu) >> 1) + (((p & 0xFCFCFCFCu) + (l & 0xFCFCFCFCu)) >> 2);
}

// Where a block's lighting comes from: block pixel (x, y) is lit by the image
// pixel at (originX + x, originY + y). For a cache cell the origin is the
// cell's screen position, so each screen pixel is lit by the image pixel four
// to the right of and four below its own position.
struct LightingSource {
  PixelView image;
  int originX = 0;
  int originY = 0;
};

// Lights rows 1 to h-2, columns 2 to w-2 of the block in place. Image pixels
// outside the image (a small or missing lighting image) count as black.
void LightBlock(PixelView block, const LightingSource& lighting);

// "Lighting_<number>.bmp" in the skin bitmap folder, relative to the cache
// folder.
std::string LightingFileName(int number);

}  // namespace clarivex::glass
