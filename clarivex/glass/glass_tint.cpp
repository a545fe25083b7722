#include "glass/glass_tint.h"

#include <algorithm>

namespace clarivex::glass {
namespace {

// Weighted mean of two bytes, weight percent on b, rounded; never above the
// larger of the two.
constexpr int Mix(int a, int b, int weight) { return (a * (100 - weight) + b * weight + 50) / 100; }

}  // namespace

GlassRecipe GlassRecipeFor(const FrameLook& look, bool active, bool paleInactive) {
  GlassRecipe recipe;
  recipe.strength = std::clamp(look.tintStrength, 0, kMaxTintStrength);
  recipe.tint = recipe.strength > 0 ? (look.tintColor & 0xFFFFFFu) : 0;
  recipe.opacity = std::clamp(look.glassOpacity, kMinGlassOpacity, kMaxGlassOpacity);
  recipe.pale = !active && paleInactive;
  return recipe;
}

std::uint32_t PaintGlassPixel(std::uint32_t pixel, const GlassRecipe& recipe) {
  int a = static_cast<int>(pixel >> 24);
  // Blue, green, red; a byte above alpha (a skin that is not premultiplied)
  // is taken as alpha.
  int c[3];
  for (int i = 0; i < 3; ++i) c[i] = std::min(a, static_cast<int>(pixel >> (8 * i) & 0xFF));

  if (recipe.strength > 0) {
    for (int i = 0; i < 3; ++i) {
      const int tint = static_cast<int>(recipe.tint >> (8 * i) & 0xFF);
      c[i] = Mix(c[i], (tint * a + 127) / 255, recipe.strength);
    }
  }
  if (recipe.pale) {
    const int grey = (114 * c[0] + 587 * c[1] + 299 * c[2] + 500) / 1000;
    for (int& v : c) v = Mix(Mix(grey, v, kPaleKeptColour), a, kPaleLightening);
  }
  if (recipe.opacity < kMaxGlassOpacity) {
    const int o = std::max(0, recipe.opacity);
    for (int& v : c) v = (v * o + 50) / 100;
    a = (a * o + 50) / 100;
  }
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(c[2]) << 16 |
         static_cast<std::uint32_t>(c[1]) << 8 | static_cast<std::uint32_t>(c[0]);
}

void PaintGlass(PixelView pixels, const GlassRecipe& recipe) {
  if (pixels.Empty() || recipe.Plain()) return;
  for (int y = 0; y < pixels.height; ++y) {
    std::uint32_t* row = RowWords(pixels, y);
    for (int x = 0; x < pixels.width; ++x) row[x] = PaintGlassPixel(row[x], recipe);
  }
}

}  // namespace clarivex::glass
