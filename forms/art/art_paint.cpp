/*
 * Per-pixel helpers for the picture painters. Mix blends colours, and the three coverage functions
 * give shape weights in 0..1. The Put functions and BlendOver write premultiplied BGRA bytes into
 * a PixelView. A painter layers Mix calls weighted by coverage into one colour, then stores that
 * colour once per pixel.
 */
#include "forms/art/art_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace clarivex::art {
namespace {

// Clamping before scaling keeps any blend within 0..255; for example 0.5 becomes lround(127.5) =
// 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Mix(Color a, Color b, float t) {
  // A t outside 0..1 is clamped, so Mix never goes beyond a or b.
  t = std::clamp(t, 0.0f, 1.0f);
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float RoundRectCoverage(float px, float py, float left, float top, float right, float bottom, float radius) {
  // Signed distance to the rounded rectangle; half a pixel of ramp on either
  // side of the edge gives the anti-aliasing.
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  // hx and hy are the half-sizes of the inner rectangle whose corners are the centres of the
  // corner arcs.
  const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  const float dx = std::max(std::fabs(px - cx) - hx, 0.0f);
  const float dy = std::max(std::fabs(py - cy) - hy, 0.0f);
  // This is negative only inside the inner rectangle, where it gives the true negative distance to
  // its nearer side; elsewhere it is zero.
  const float inside = std::min(std::max(std::fabs(px - cx) - hx, std::fabs(py - cy) - hy), 0.0f);
  const float distance = std::sqrt(dx * dx + dy * dy) + inside - radius;
  // A pixel centred exactly on the edge (distance 0) gets 0.5, and one half a pixel inside gets 1.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float Glow(float px, float py, float cx, float cy, float radius) {
  const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / radius;
  if (d >= 1) return 0;
  const float t = 1 - d;
  // Smoothstep of 1 - d; for example d = 0.5 gives t = 0.5 and 0.25 * 2 = 0.5.
  return t * t * (3 - 2 * t);
}

float LineCoverage(float px, float py, float x0, float y0, float x1, float y1, float width) {
  const float vx = x1 - x0, vy = y1 - y0;
  // t is the point's projection onto the segment, clamped to its ends, so the stroke's ends come
  // out round.
  const float t = std::clamp(((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  const float ex = px - (x0 + t * vx), ey = py - (y0 + t * vy);
  // Coverage is 0.5 exactly at width / 2 from the centre line and ramps over one pixel.
  return std::clamp(width / 2 + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
}

void PutOpaque(const forms::PixelView& view, int x, int y, Color c) { PutPremultiplied(view, x, y, c, 1); }

// The colour is multiplied by alpha here, so callers pass an unpremultiplied colour; bytes are
// stored blue, green, red, alpha.
void PutPremultiplied(const forms::PixelView& view, int x, int y, Color c, float alpha) {
  std::uint8_t* p = view.At(x, y);
  p[0] = ToByte(c.b * alpha);
  p[1] = ToByte(c.g * alpha);
  p[2] = ToByte(c.r * alpha);
  p[3] = ToByte(alpha);
}

void BlendOver(const forms::PixelView& under, const forms::PixelView& over, int x, int y) {
  for (int oy = 0; oy < over.height; ++oy) {
    // Rows and columns outside `under` are skipped, so `over` may hang off any edge.
    if (y + oy < 0 || y + oy >= under.height) continue;
    for (int ox = 0; ox < over.width; ++ox) {
      if (x + ox < 0 || x + ox >= under.width) continue;
      const std::uint8_t* src = over.At(ox, oy);
      std::uint8_t* dst = under.At(x + ox, y + oy);
      const int keep = 255 - src[3];
      // Premultiplied source-over: dst = src + dst * (255 - a) / 255, and the + 127 rounds to
      // nearest; with a = 255 only src remains.
      for (int i = 0; i < 4; ++i) dst[i] = static_cast<std::uint8_t>(src[i] + (dst[i] * keep + 127) / 255);
    }
  }
}

}  // namespace clarivex::art
