// Small skin bitmaps made by the tests themselves: every part in its own
// opaque colour, so that a pixel on the screen tells which part it shows.
#pragma once

#include <cstdint>

#include "forms/pixel_buffer.h"
#include "glass/frame_resources.h"

namespace clarivex::testing {

constexpr std::uint32_t kGlassColour = 0xFF3080C0u;      // the whole GlassForm skin
constexpr std::uint32_t kTextGlowColour = 0xFFFFFFFFu;   // white glow behind the title
constexpr std::uint32_t kButtonGlowColour = 0xFFFFE000u;

// Frame k (0 normal, 1 hot, 2 pressed, 3 inactive) of button b (0 close,
// 1 minimise, 2 maximise).
constexpr std::uint32_t ButtonColour(int button, int frame) {
  const std::uint32_t base = button == 0 ? 0x00E00000u : button == 1 ? 0x0000E000u : 0x00E0E000u;
  return 0xFF000000u | base | static_cast<std::uint32_t>(0x30 * frame + 0x10);
}

inline forms::PixelBuffer Solid(int width, int height, std::uint32_t colour) {
  forms::PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels.Row(y));
    for (int x = 0; x < width; ++x) row[x] = colour;
  }
  return pixels;
}

// A button sprite: four frames of 25 rows stacked vertically.
inline forms::PixelBuffer Sprite(int button, int width) {
  forms::PixelBuffer pixels(width, 100);
  for (int y = 0; y < 100; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels.Row(y));
    for (int x = 0; x < width; ++x) row[x] = ButtonColour(button, y / 25);
  }
  return pixels;
}

// Creates and fills the skin slots of resources.
inline void LoadSyntheticSkin(FrameResources& resources) {
  resources.CreateSkinSlots();
  resources.GlassFormBmp->Assign(Solid(279, 245, kGlassColour));
  resources.CloseButtonBmp->Assign(Sprite(0, 59));
  resources.MinButtonBmp->Assign(Sprite(1, 37));
  resources.MaxButtonBmp->Assign(Sprite(2, 33));
  resources.CloseButtonGlowBmp->Assign(Solid(71, 35, kButtonGlowColour));
  resources.MinButtonGlowBmp->Assign(Solid(49, 35, kButtonGlowColour));
  resources.MaxButtonGlowBmp->Assign(Solid(45, 35, kButtonGlowColour));
  resources.TextGlowBmp->Assign(Solid(62, 24, kTextGlowColour));
}

}  // namespace clarivex::testing
