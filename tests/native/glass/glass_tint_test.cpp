// The glass colour: the tint, the pale inactive look and the opacity on
// premultiplied pixels, and the coloured skin copies that frames share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "glass/glass_tint.h"
#include "glass/glass_variants.h"
#include "pixel_image.h"

namespace clarivex::glass {
namespace {

using testing::PixelImage;

// Packs channels into one word with alpha in the top byte, then red, green and blue; arguments
// come blue first, so Bgra(0x6A, 0x24, 0x0A, 255) is 0xFF0A246A.
constexpr std::uint32_t Bgra(int b, int g, int r, int a) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
         static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
// B, G and R shift and mask one byte each; A needs no mask because a 24-bit shift of a 32-bit word
// leaves only the top byte.
int B(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
int G(std::uint32_t p) { return static_cast<int>(p >> 8 & 0xFF); }
int R(std::uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }
int A(std::uint32_t p) { return static_cast<int>(p >> 24); }

// Builds a recipe whose opacity defaults to 100 and whose pale look is off, so most cases name
// only colour and strength; the colour reads as 0xRRGGBB, which is why 0x0A246A paints blue 0x6A
// and red 0x0A.
GlassRecipe Tint(RgbColor colour, int strength, int opacity = 100, bool pale = false) {
  return GlassRecipe{colour, strength, opacity, pale};
}

// One table row: the input pixel, the recipe, and the exact word PaintGlassPixel must return.
struct PixelCase {
  const char* what;
  std::uint32_t pixel;
  GlassRecipe recipe;
  std::uint32_t expected;
};

// Worked numbers: half-strength pure blue on blue 200, green 100 gives blue (200 + 255) / 2 =
// 227.5, rounded to 228, and green 50; full 0xFF8000 at alpha 128 scales red to 128 and green 0x80
// to 64; opacity 40 on full-blue white gives 255 * 0.4 = 102 for blue and alpha.
TEST(GlassTint, PaintsPremultipliedPixelsAsTheRecipeSays) {
  const PixelCase cases[] = {
      {"no tint leaves the skin", Bgra(232, 204, 176, 240), Tint(0, 0), Bgra(232, 204, 176, 240)},
      {"no tint, whatever the colour named", Bgra(10, 20, 30, 40), GlassRecipe{0x123456, 0, 100, false},
       Bgra(10, 20, 30, 40)},
      {"full strength on opaque white is the tint colour", Bgra(255, 255, 255, 255), Tint(0x0A246A, 100),
       Bgra(0x6A, 0x24, 0x0A, 255)},
      {"full strength on opaque black as well", Bgra(0, 0, 0, 255), Tint(0x0A246A, 100),
       Bgra(0x6A, 0x24, 0x0A, 255)},
      {"full strength within the pixel's alpha", Bgra(100, 100, 100, 128), Tint(0xFF8000, 100),
       Bgra(0, 64, 128, 128)},
      {"half strength lies half way", Bgra(200, 100, 0, 255), Tint(0x0000FF, 50), Bgra(228, 50, 0, 255)},
      {"a transparent pixel stays transparent under a tint", 0, Tint(0xFFFFFF, 100), 0},
      {"... under the pale look", 0, Tint(0, 0, 100, true), 0},
      {"... and under every step at once", 0, Tint(0x0000FF, 70, 30, true), 0},
      {"opacity scales alpha and colour together", Bgra(200, 100, 50, 200), Tint(0, 0, 50),
       Bgra(100, 50, 25, 100)},
      {"opacity after the tint", Bgra(255, 255, 255, 255), Tint(0x0000FF, 100, 40), Bgra(102, 0, 0, 102)},
      {"the pale look turns grey lighter", Bgra(128, 128, 128, 255), Tint(0, 0, 100, true),
       Bgra(172, 172, 172, 255)},
      {"the pale look within the pixel's alpha", Bgra(64, 64, 64, 128), Tint(0, 0, 100, true),
       Bgra(86, 86, 86, 128)},
      {"colour above alpha is taken as alpha", Bgra(255, 40, 0, 100), Tint(0, 0, 50), Bgra(50, 20, 0, 50)},
  };
  // EXPECT_EQ keeps going after a failing case, and the message prints the case's text and the
  // result in hex.
  for (const PixelCase& c : cases) {
    EXPECT_EQ(PaintGlassPixel(c.pixel, c.recipe), c.expected) << c.what << std::hex << ": got "
                                                              << PaintGlassPixel(c.pixel, c.recipe);
  }
}

TEST(GlassTint, ThePaleLookIsLighterAndLessColourfulThanTheActiveOne) {
  // The caption glass of the skin, plain and tinted blue.
  for (const std::uint32_t glass : {Bgra(215, 190, 160, 235), Bgra(106, 36, 10, 255)}) {
    const std::uint32_t pale = PaintGlassPixel(glass, Tint(0, 0, 100, true));
    // Channel sums measure lightness; for a premultiplied pixel, white sums to 3 * alpha, so the
    // pale result must cover at least a quarter of the gap up to that.
    const int lightBefore = R(glass) + G(glass) + B(glass);
    const int lightAfter = R(pale) + G(pale) + B(pale);
    // At least a quarter of the way to white.
    EXPECT_GE(lightAfter - lightBefore, (3 * A(glass) - lightBefore) / 4) << std::hex << glass;
    // Chroma is the largest channel minus the smallest; the pale result must stay below half of
    // it, with one added to allow for rounding.
    const int chromaBefore = std::max({R(glass), G(glass), B(glass)}) - std::min({R(glass), G(glass), B(glass)});
    const int chromaAfter = std::max({R(pale), G(pale), B(pale)}) - std::min({R(pale), G(pale), B(pale)});
    EXPECT_LT(chromaAfter, chromaBefore / 2 + 1) << std::hex << glass;
    // Still a hint of the colour: blue stays the strongest.
    EXPECT_GE(B(pale), R(pale)) << std::hex << glass;
    EXPECT_EQ(A(pale), A(glass));
  }
}

// Sweeps alpha in steps of 3 and each colour value up to that alpha in steps of 5, over four
// channel patterns and six recipes, so every result keeps R, G and B at or below A; at alpha 0 the
// only input is the zero word, which must stay zero.
TEST(GlassTint, EveryResultStaysPremultiplied) {
  const GlassRecipe recipes[] = {Tint(0xFFFFFF, 100), Tint(0xFF0000, 37),     Tint(0x00FF00, 100, 20),
                                 Tint(0, 0, 100, true), Tint(0xFFFFFF, 100, 61, true), Tint(0x0A246A, 1, 99, true)};
  for (const GlassRecipe& recipe : recipes) {
    for (int a = 0; a <= 255; a += 3) {
      for (int c = 0; c <= a; c += 5) {
        for (const std::uint32_t pixel : {Bgra(c, 0, a, a), Bgra(a, c, 0, a), Bgra(c, c, c, a), Bgra(0, a, c, a)}) {
          const std::uint32_t out = PaintGlassPixel(pixel, recipe);
          ASSERT_LE(R(out), A(out)) << std::hex << pixel << " -> " << out;
          ASSERT_LE(G(out), A(out)) << std::hex << pixel << " -> " << out;
          ASSERT_LE(B(out), A(out)) << std::hex << pixel << " -> " << out;
          if (a == 0) {
            ASSERT_EQ(out, 0u);
          }
        }
      }
    }
  }
}

TEST(GlassTint, RecipesOfEqualGlassAreEqual) {
  FrameLook look;
  look.tintColor = 0x123456;
  look.tintStrength = 0;
  // An unseen colour does not make a second kind of plain glass.
  EXPECT_TRUE(GlassRecipeFor(look, true, true).Plain());
  EXPECT_EQ(GlassRecipeFor(look, true, true), GlassRecipe{});
  // Inactive glass is pale only where the settings ask for it.
  EXPECT_TRUE(GlassRecipeFor(look, false, true).pale);
  EXPECT_TRUE(GlassRecipeFor(look, false, false).Plain());
  // An opacity below kMinGlassOpacity is raised to it rather than passed through.
  look.glassOpacity = 5;  // below the floor
  EXPECT_EQ(GlassRecipeFor(look, true, true).opacity, kMinGlassOpacity);
}

// A 4 x 2 skin image of opaque white.
struct Skin {
  PixelImage glass{4, 2, Bgra(255, 255, 255, 255)};
  PixelImage glow{4, 2, Bgra(255, 255, 255, 255)};
};

// Full-strength pure blue by default, so on the opaque white skin the active glass is exactly
// Bgra(255, 0, 0, 255).
FrameLook Blue(int strength = 100) {
  FrameLook look;
  look.tintColor = 0x0000FF;
  look.tintStrength = strength;
  return look;
}

// Two frames of one look hold two kinds, active and inactive; copies are made lazily, so 10 passes
// × 2 frames × 2 states = 40 Image calls still make only 2, and destroying the frames at the end
// of the block releases every kind and copy.
TEST(GlassVariants, FramesOfOneLookShareCopiesMadeOnceAndFreedWithTheLastFrame) {
  Skin skin;
  GlassVariants store;
  {
    FrameGlass first, second;
    first.Use(store, Blue());
    second.Use(store, Blue());
    EXPECT_EQ(store.KindsHeld(), 2u) << "active and inactive blue";
    EXPECT_EQ(store.CopiesMade(), 0u) << "made on first use, not before";
    // Many painting passes of both frames, active and inactive.
    for (int pass = 0; pass < 10; ++pass) {
      for (const FrameGlass* frame : {&first, &second}) {
        for (const bool active : {true, false}) {
          // Image takes active state, slot, density and the skin image for that density, and
          // returns the coloured copy held for them.
          const PixelView image = frame->Image(active, 1, 96, skin.glass.View());
          ASSERT_EQ(PixelAt(image, 3, 1), active ? Bgra(255, 0, 0, 255) : PaintGlassPixel(Bgra(255, 0, 0, 255),
                                                                                            Tint(0, 0, 100, true)));
        }
      }
    }
    EXPECT_EQ(store.CopiesMade(), 2u);
    EXPECT_EQ(PixelAt(skin.glass.View(), 0, 0), Bgra(255, 255, 255, 255)) << "the skin itself is untouched";
  }
  EXPECT_EQ(store.KindsHeld(), 0u);
  EXPECT_EQ(store.CopiesHeld(), 0u);
}

// With the pale look switched off, a default look has nothing to colour, so Image returns the
// skin's own pixels and no kind is held; under blue, slots 5 to 7 still return the glow skin's
// pixels while the other slots get copies.
TEST(GlassVariants, PlainGlassAndTheButtonGlowsAreTheSkinItself) {
  Skin skin;
  GlassVariants store;
  store.SetPaleInactive(false);
  FrameGlass plain;
  plain.Use(store, FrameLook{});
  EXPECT_EQ(plain.Image(false, 1, 96, skin.glass.View()).data, skin.glass.View().data);
  EXPECT_FALSE(plain.ChangesWithActivity());
  EXPECT_EQ(store.KindsHeld(), 0u);

  FrameGlass blue;
  blue.Use(store, Blue());
  for (const int slot : {5, 6, 7}) EXPECT_EQ(blue.Image(true, slot, 96, skin.glow.View()).data, skin.glow.View().data);
  for (const int slot : {1, 2, 3, 4, 8}) EXPECT_NE(blue.Image(true, slot, 96, skin.glass.View()).data, skin.glass.View().data);
}

TEST(GlassVariants, EachDensityHasItsCopyAndANewColourLetsTheOldOneGo) {
  Skin skin;
  PixelImage large(8, 4, Bgra(255, 255, 255, 255));
  GlassVariants store;
  FrameGlass frame;
  frame.Use(store, Blue());
  EXPECT_EQ(frame.Image(true, 1, 96, skin.glass.View()).width, 4);
  // Each density gets its own copy, sized from the skin image passed in: 4 wide at 96 dpi and 8 at
  // 192.
  EXPECT_EQ(frame.Image(true, 1, 192, large.View()).width, 8);
  EXPECT_EQ(store.CopiesMade(), 2u);

  // The system's colour changed: the frame's glass follows, the old copies go.
  frame.Use(store, Blue(50));
  EXPECT_EQ(store.KindsHeld(), 2u);
  EXPECT_EQ(store.CopiesHeld(), 0u);
  EXPECT_EQ(PixelAt(frame.Image(true, 1, 96, skin.glass.View()), 0, 0), Bgra(255, 128, 128, 255));

  // A skin loaded anew is copied anew.
  store.Forget();
  frame.Image(true, 1, 96, skin.glass.View());
  EXPECT_EQ(store.CopiesMade(), 4u);
}

}  // namespace
}  // namespace clarivex::glass
