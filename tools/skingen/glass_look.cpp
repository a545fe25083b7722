#include "glass_look.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCornerRadius = 6.f;
constexpr float kFar = 1000.f;

// Signed distance to a rounded rectangle given the distances to its four
// sides (positive inside); negative inside the shape.
float rounded_box_distance(float l, float r, float t, float b, float radius) {
  const float qx = radius - std::min(l, r);
  const float qy = radius - std::min(t, b);
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

ArtScale art_scale(int dpi) {
  return ArtScale{clarivex::glass::FrameGeometryAt(dpi), static_cast<float>(dpi) / clarivex::glass::kBaseDpi};
}

Rgba frame_look(const EdgeDistances& d, float scale) {
  // Shadow: the outline moved 2 right and 3 down, widened and faded.
  const float sd = rounded_box_distance(d.left - 2, d.right + 2, d.top - 3, d.bottom + 3, kCornerRadius + 2);
  Rgba shadow{0.02f, 0.04f, 0.10f, 0.38f * (1 - smoothstep(-3.f, 8.f, sd))};

  const float gd = rounded_box_distance(d.left, d.right, d.top, d.bottom, kCornerRadius);
  const float coverage = clamp01(0.5f - gd * scale);
  if (coverage <= 0) return shadow;
  const float depth = -gd;

  // Body: a cool, light tint that lets the desktop through.
  Rgba glass = rgba255(176, 204, 232, 150);
  // Sheen along the caption's top, gone before row 22 so the tiles that
  // continue the caption below match it.
  const float sheen = 0.62f * (1 - smoothstep(0.5f, 9.5f, d.top));
  glass = over(Rgba{1, 1, 1, sheen}, glass);
  // A touch of depth near the lower edge of the frame.
  const float deep = 0.30f * (1 - smoothstep(0.f, 9.f, d.bottom));
  glass = over(Rgba{0.27f, 0.38f, 0.58f, deep}, glass);
  // Bright inner rim, then a dark outline that sets the glass off any desktop.
  const float rim = 1 - smoothstep(1.f, 2.6f, depth);
  glass = over(Rgba{1, 1, 1, 0.55f * rim}, glass);
  const float outline = 1 - smoothstep(0.6f, 1.4f, depth);
  glass = over(rgba255(22, 38, 64, static_cast<int>(210 * outline)), glass);

  glass.a *= coverage;
  return over(glass, shadow);
}

EdgeDistances distances_in(int x, int y, int width, int height, const ArtScale& art) {
  const clarivex::glass::FrameGeometry& g = art.geometry;
  const float s = art.scale;
  // The glass's last column and row: the shadow lies past them.
  const int right = width - 1 - g.shadowRight;
  const int bottom = height - 1 - g.shadowBottom;
  return {(x + 0.5f - g.glassLeft) / s, ((right + 1) - (x + 0.5f)) / s, (y + 0.5f - g.glassTop) / s,
          ((bottom + 1) - (y + 0.5f)) / s};
}

Rgba caption_glass_at_row(int y, const ArtScale& art) {
  return frame_look({kFar, kFar, (y + 0.5f - art.geometry.glassTop) / art.scale, kFar}, art.scale);
}
