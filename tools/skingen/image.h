// A floating-point RGBA picture with straight (not premultiplied) colour, the
// working surface of the skin generator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // 0..1
};

inline Rgba rgba255(int r, int g, int b, int a) {
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

inline Rgba mix(const Rgba& p, const Rgba& q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// Porter-Duff "over" of straight-alpha colours.
inline Rgba over(const Rgba& top, const Rgba& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return {};
  auto ch = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), a};
}

inline float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Straight 8-bit RGBA, as PNG stores it.
std::vector<std::uint8_t> to_rgba8(const Image& image);

// Writes an 8-bit RGBA PNG at the highest compression; throws on failure.
void write_png_rgba(const std::string& path, const Image& image);
