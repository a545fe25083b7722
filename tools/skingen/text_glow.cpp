#include <algorithm>
#include <cmath>

#include "glass_look.h"
#include "skin_pieces.h"

namespace {

constexpr float kSoftness = 3.6f;  // spread of the halo, in units (96-dpi pixels)

// Horizontal distance, in units, outside the full-strength part of the glow
// (96-dpi columns below): the left cap reaches 12 columns before the title,
// the right cap 7 after it. The right cap is only 14 columns wide, so its
// fall begins 5 columns before the title ends and runs at the left cap's
// pace: a fall squeezed into the 7 columns after the title reads as a hard
// edge.
float outside_distance(int x, const ArtScale& art) {
  const clarivex::glass::TitleGlowGeometry& t = art.geometry.titleGlow;
  const int fallFrom = t.rightCapLeft + clarivex::glass::ScaledBy(1, art.geometry.dpi);
  if (x < t.leftCapWidth) return std::max(0, t.leftCapReach - x) / art.scale;  // left cap, at title x - 12
  if (x >= t.rightCapLeft) return std::max(0, x - fallFrom) / art.scale;      // right cap, at title end - 6
  return 0.f;                                                               // middle tile and spare columns
}

}  // namespace

Image make_text_glow(int dpi) {
  const ArtScale art = art_scale(dpi);
  const clarivex::glass::FrameGeometry& g = art.geometry;
  Image image(g.titleGlow.imageWidth, g.titleGlow.imageHeight);
  // The frames draw it `rise` rows above the title.
  const int captionRowOfGlow = g.titleY - g.titleGlow.rise;
  const float centre = 12.5f;  // the middle of a 19-row title drawn 3 rows below the glow's top, in units
  for (int y = 0; y < image.height; ++y) {
    const Rgba glass = caption_glass_at_row(captionRowOfGlow + y, art);
    // A halo rather than a band: strongest along the text's middle and
    // falling off smoothly all round, with no flat top to read as a box.
    const float dy = std::max(0.f, std::abs((y + 0.5f) / art.scale - centre) - 1.f);
    for (int x = 0; x < image.width; ++x) {
      const float dx = outside_distance(x, art);
      const float d2 = dx * dx + dy * dy;
      const float a = 0.6f * std::exp(-d2 / (2 * kSoftness * kSoftness));
      image.at(x, y) = over(Rgba{1.f, 1.f, 0.98f, a}, glass);
    }
  }
  return image;
}
