#include "lighting.h"

#include <algorithm>

#include "blur.h"

namespace clarivex::glass {

void LightBlock(PixelView block, const LightingSource& lighting) {
  const PixelView& image = lighting.image;
  const int lastX = block.width - 2;  // inclusive
  for (int y = 1; y <= block.height - 2; ++y) {
    std::uint32_t* row = block.Row(y);
    const int imageY = lighting.originY + y;
    const bool rowInside = !image.Empty() && imageY >= 0 && imageY < image.height;
    // Block columns [inFirst, inEnd) have a lighting pixel inside the image.
    int inFirst = 2;
    int inEnd = 2;
    if (rowInside) {
      inFirst = std::clamp(-lighting.originX, 2, lastX + 1);
      inEnd = std::clamp(image.width - lighting.originX, inFirst, lastX + 1);
    }
    for (int x = 2; x < inFirst; ++x) row[x] = Lit(row[x], 0);
    if (inEnd > inFirst) {
      const std::uint32_t* light = image.Row(imageY);
      const int shift = lighting.originX;
      for (int x = inFirst; x < inEnd; ++x) row[x] = Lit(row[x], light[x + shift]);
    }
    for (int x = inEnd; x <= lastX; ++x) row[x] = Lit(row[x], 0);
  }
}

std::string LightingFileName(int number) {
  return "RunTimeCache\\BmpGenerate\\Lighting_" + std::to_string(number) + ".bmp";
}

}  // namespace clarivex::glass
