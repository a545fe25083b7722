/*
 * Brightens a block in place by mixing each pixel with its lighting pixel through Lit, four pixels
 * at a time in 16-byte vectors over the span inside the image, and with black light for columns
 * outside it.
 */
#include "glass/lighting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/data_folders.h"

namespace clarivex::glass {
namespace {

// Compiler vector extension: each operator acts on the four 32-bit lanes separately.
typedef std::uint32_t Lanes __attribute__((vector_size(16)));
constexpr int kWidth = 4;

// Lit over pixels [first, end) of a row, pixel x with light[x + shift], four
// at a time.
void LightSpan(std::uint32_t* row, const std::uint32_t* light, int shift, int first,
               int end) {
  Lanes even, quarters;
  for (int i = 0; i < kWidth; ++i) {
    even[i] = 0xFEFEFEFEu;
    quarters[i] = 0xFCFCFCFCu;
  }
  int x = first;
  for (; x + kWidth <= end; x += kWidth) {
    Lanes p, l;
    std::memcpy(&p, row + x, sizeof p);
    std::memcpy(&l, light + (x + shift), sizeof l);
    // The Lit formula lane by lane; masking each byte's low bits before shifting keeps bits from
    // crossing into the next byte, and sums stay below 256 since 127+63+63 is 253.
    const Lanes lit = ((p & even) >> 1) + (((p & quarters) + (l & quarters)) >> 2);
    std::memcpy(row + x, &lit, sizeof lit);
  }
  for (; x < end; ++x) row[x] = Lit(row[x], light[x + shift]);
}

}  // namespace

void LightBlock(PixelView block, const LightingSource& lighting) {
  const PixelView& image = lighting.image;
  const int lastX = block.width - 2;  // inclusive
  for (int y = 1; y <= block.height - 2; ++y) {
    std::uint32_t* row = RowWords(block, y);
    const int imageY = lighting.originY + y;
    const bool rowInside = !image.Empty() && imageY >= 0 && imageY < image.height;
    // Block columns [inFirst, inEnd) have a lighting pixel inside the image.
    int inFirst = 2;
    int inEnd = 2;
    if (rowInside) {
      // Example: originX -5 and image width 20 on a 40-wide block give inFirst 5 and inEnd 25, so
      // light[x - 5] stays within 0 to 19.
      inFirst = std::clamp(-lighting.originX, 2, lastX + 1);
      inEnd = std::clamp(image.width - lighting.originX, inFirst, lastX + 1);
    }
    for (int x = 2; x < inFirst; ++x) row[x] = Lit(row[x], 0);
    if (inEnd > inFirst) {
      LightSpan(row, RowWords(image, imageY), lighting.originX, inFirst, inEnd);
    }
    for (int x = inEnd; x <= lastX; ++x) row[x] = Lit(row[x], 0);
  }
}

std::string LightingFileName(int number) {
  return std::string(kSkinBitmapFolder) + "Lighting_" + std::to_string(number) + ".bmp";
}

}  // namespace clarivex::glass
