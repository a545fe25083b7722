#include <cmath>

#include "skin_pieces.h"

namespace {

// Large enough for a 1920 x 1200 screen: the cache reads up to
// columns * 96 + 7 across and rows * 96 + 7 down.
constexpr int kWidth = 2048;
constexpr int kHeight = 1280;

float radial(float x, float y, float cx, float cy, float radius) {
  const float dx = x - cx, dy = y - cy;
  return std::exp(-(dx * dx + dy * dy) / (radius * radius));
}

}  // namespace

// The cache mixes a quarter of this light into the blurred desktop, so light
// pixels brighten the glass and dark ones dim it. Smooth gradients only: they
// keep the files small.
Image make_lighting(int number) {
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float u = x / float(kWidth), v = y / float(kHeight);
      Rgba p;
      if (number == 0) {
        // Cool daylight from the upper left.
        const float t = smoothstep(0.f, 1.f, 0.55f * u + 0.45f * v);
        p = mix(rgba255(250, 252, 255, 255), rgba255(150, 178, 220, 255), t);
        p = over(Rgba{1, 1, 1, 0.7f * radial(u, v, 0.22f, 0.1f, 0.35f)}, p);
      } else {
        // Warm evening light rising from below.
        p = mix(rgba255(124, 116, 196, 255), rgba255(255, 196, 128, 255), smoothstep(0.f, 1.f, v));
        p = over(Rgba{1.f, 0.85f, 0.55f, 0.65f * radial(u, v, 0.5f, 1.05f, 0.45f)}, p);
      }
      image.at(x, y) = p;
    }
  }
  return image;
}
