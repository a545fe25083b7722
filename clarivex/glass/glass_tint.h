// The colour of the glass: a tint laid over the skin, the paler look of an
// inactive window's frame, and the glass's opacity, worked on premultiplied
// pixels (bytes blue, green, red, alpha; no colour byte above alpha).
#pragma once

#include <cstdint>
#include <tuple>

#include "common/look_settings.h"
#include "glass/pixel_view.h"

namespace clarivex::glass {

// An inactive frame's glass keeps this percent of its colourfulness (the
// rest goes to the grey of the same lightness) and is then lightened by
// this percent towards white: the grey, light caption of an inactive window
// of classic Windows, with a hint of the tint left so that a program's own
// colour is still told apart.
constexpr int kPaleKeptColour = 40;
constexpr int kPaleLightening = 35;

// How one kind of glass is coloured.
struct GlassRecipe {
  RgbColor tint = 0;  // 0xRRGGBB; 0 whenever strength is 0
  int strength = 0;   // percent of the tint laid over the glass, 0 to 100
  int opacity = kMaxGlassOpacity;  // percent of the glass's alpha kept
  bool pale = false;               // the inactive look

  // The skin as drawn.
  bool Plain() const { return strength == 0 && opacity >= kMaxGlassOpacity && !pale; }
  auto Fields() const { return std::tie(tint, strength, opacity, pale); }
  bool operator==(const GlassRecipe& o) const { return Fields() == o.Fields(); }
  bool operator!=(const GlassRecipe& o) const { return !(*this == o); }
  bool operator<(const GlassRecipe& o) const { return Fields() < o.Fields(); }
};

// The glass a frame of this look shows, active or inactive; paleInactive is
// the settings' switch for the paler inactive look. Values out of range are
// brought into it, and an unseen tint colour is dropped, so that equal glass
// has one recipe.
GlassRecipe GlassRecipeFor(const FrameLook& look, bool active, bool paleInactive);

// One pixel (blue in the low byte) painted by the recipe, in this order: the
// tint (a layer of the tint colour, at `strength` percent, over the pixel and
// within its alpha), the pale look, then the opacity (alpha and colour
// scaled together). A transparent pixel stays transparent, and no colour
// byte of the result is above its alpha, whatever the input was.
std::uint32_t PaintGlassPixel(std::uint32_t pixel, const GlassRecipe& recipe);

// Every pixel of the view.
void PaintGlass(PixelView pixels, const GlassRecipe& recipe);

}  // namespace clarivex::glass
