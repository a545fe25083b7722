// The glass blur: an in-place smoothing of one captured block of the screen,
// optionally lit by the lighting image.
#pragma once

#include <cstdint>

#include "glass/lighting.h"
#include "glass/pixel_view.h"

namespace clarivex::glass {

// Byte-wise average of two packed pixels, each byte ⌊p/2⌋ + ⌊q/2⌋. The sum is
// taken on the whole 32-bit word, so the carry out of the top byte is lost;
// that byte carries no meaning in the cache, but the blur reproduces it.
constexpr std::uint32_t Half(std::uint32_t p, std::uint32_t q) {
  return ((p & 0xFEFEFEFEu) + (q & 0xFEFEFEFEu)) >> 1;
}

// Blurs the block in place: three smoothing passes of overlapping 2 x 2
// squares (rows 1 to h-2, columns 2 to w-2), then the side columns copied
// outwards, then, when `lighting` is given, every pixel of rows 1 to h-2 and
// columns 2 to w-2 lit by its lighting pixel. The cache uses 104 x 104 blocks
// of which only pixels 4 to 99 are kept.
//
// The same arithmetic has two instruction-set paths with bit-identical
// results; BlurBlock takes the fastest one the processor has.
void BlurBlock(PixelView block, const LightingSource* lighting);

enum class BlurPath {
  Sse2,  // the x86-64 baseline (plain generic vectors elsewhere)
  Avx2,  // chosen at run time, only where the processor has it
};
bool BlurPathAvailable(BlurPath path);
// BlurBlock on the given path (the baseline one when it is not available).
void BlurBlockWith(BlurPath path, PixelView block, const LightingSource* lighting);

}  // namespace clarivex::glass
