// Small drawing primitives for the pictures of the settings editor and the
// welcome notice, which are painted at run time rather than shipped as files.
// Colours are linear blends in 0..1 floats; pixels are premultiplied BGRA.
#pragma once

#include "forms/pixel_buffer.h"

namespace clarivex::art {

struct Color {
  float r = 0, g = 0, b = 0;
};

constexpr Color Rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f}; }

Color Mix(Color a, Color b, float t);

// A rounded rectangle's anti-aliased coverage (0..1) of the pixel centred at
// (px, py).
float RoundRectCoverage(float px, float py, float left, float top, float right, float bottom, float radius);

// A soft round light: 1 at the centre, falling smoothly to 0 at `radius`.
float Glow(float px, float py, float cx, float cy, float radius);

// A straight stroke's anti-aliased coverage, `width` pixels wide.
float LineCoverage(float px, float py, float x0, float y0, float x1, float y1, float width);

// Opaque and partly covered pixel stores.
void PutOpaque(const forms::PixelView& view, int x, int y, Color c);
void PutPremultiplied(const forms::PixelView& view, int x, int y, Color c, float alpha);

// Lays premultiplied `over` onto `under` with its top-left corner at (x, y),
// clipped to `under`.
void BlendOver(const forms::PixelView& under, const forms::PixelView& over, int x, int y);

}  // namespace clarivex::art
