#include <algorithm>
#include <cmath>

#include "glass_look.h"
#include "skin_pieces.h"

namespace {

constexpr int kWidth = 62;
constexpr int kHeight = 26;
constexpr int kCaptionRowOfGlow = 14;
constexpr float kSoftness = 3.6f;  // spread of the halo, in pixels  // the frames draw it 3 rows above the title at row 17

// Horizontal distance, in pixels, outside the full-strength part of the glow:
// the left cap reaches 12 columns before the title, the right cap 7 after it.
// The right cap is only 14 columns wide, so its fall begins 5 columns before
// the title ends and runs at the left cap's pace: a fall squeezed into the 7
// columns after the title reads as a hard edge.
float outside_distance(int x) {
  if (x <= 14) return std::max(0, 12 - x) * 1.0f;  // left cap, placed at title x - 12
  if (x >= 48) return std::max(0, x - 49) * 1.0f;   // right cap, placed at title end - 6
  return 0.f;                                       // middle tile and spare columns
}

}  // namespace

Image make_text_glow() {
  Image image(kWidth, kHeight);
  const float centre = 12.5f;  // the middle of a 19-row title drawn from row 17
  for (int y = 0; y < kHeight; ++y) {
    const Rgba glass = caption_glass_at_row(kCaptionRowOfGlow + y);
    // A halo rather than a band: strongest along the text's middle and
    // falling off smoothly all round, with no flat top to read as a box.
    const float dy = std::max(0.f, std::abs(y + 0.5f - centre) - 1.f);
    for (int x = 0; x < kWidth; ++x) {
      const float dx = outside_distance(x);
      const float d2 = dx * dx + dy * dy;
      const float a = 0.6f * std::exp(-d2 / (2 * kSoftness * kSoftness));
      image.at(x, y) = over(Rgba{1.f, 1.f, 0.98f, a}, glass);
    }
  }
  return image;
}
