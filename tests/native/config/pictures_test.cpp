#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "forms/art/pictures.h"

namespace clarivex::art {
namespace {

double Linear(int byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* bgra) {
  return 0.2126 * Linear(bgra[2]) + 0.7152 * Linear(bgra[1]) + 0.0722 * Linear(bgra[0]);
}

TEST(WelcomeBackground, WhiteGreetingReadsWellOnIt) {
  forms::PixelBuffer background = PaintWelcomeBackground();
  const forms::PixelView view = background.View();
  // The greeting's label covers 96,16 to 265,37 of the window; the picture
  // lies 5 pixels higher.
  double brightest = 0;
  for (int y = 16 + 5; y < 37 + 5; ++y) {
    for (int x = 96; x < 265; ++x) brightest = std::max(brightest, Luminance(view.At(x, y)));
  }
  const double contrastWithWhite = 1.05 / (brightest + 0.05);
  EXPECT_GE(contrastWithWhite, 4.5);
}

TEST(Pictures, AreOpaqueOrValidlyPremultiplied) {
  // The first two are opaque; the others carry premultiplied alpha.
  forms::PixelBuffer pictures[] = {PaintEditorBanner(), PaintWelcomeBackground(), PaintWelcomeBadge(),
                                   PaintOkGlyph()};
  for (int i = 0; i < 4; ++i) {
    const forms::PixelView view = pictures[i].View();
    bool valid = true;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) {
        const std::uint8_t* p = view.At(x, y);
        if (i < 2 && p[3] != 255) valid = false;
        if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) valid = false;
      }
    }
    EXPECT_TRUE(valid) << "picture " << i;
  }
}

TEST(WelcomeBadge, HasTransparentCornersAndAnOpaqueMiddle) {
  forms::PixelBuffer badge = PaintWelcomeBadge();
  const forms::PixelView view = badge.View();
  EXPECT_EQ(view.At(0, 0)[3], 0);
  EXPECT_EQ(view.At(kBadgeSize - 1, kBadgeSize - 1)[3], 0);
  EXPECT_GT(view.At(kBadgeSize / 2, kBadgeSize / 2)[3], 200);
}

// Each picture painted anew at a form's density: its design size times the
// factor, its pixels valid, its shapes where the design puts them.
class PicturesAt : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Densities, PicturesAt, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& density) {
                           return std::to_string(density.param) + "dpi";
                         });

bool ValidlyPremultiplied(const forms::PixelView& view) {
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const std::uint8_t* p = view.At(x, y);
      if (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) return false;
    }
  }
  return true;
}

TEST_P(PicturesAt, HaveTheScaledSizeAndValidPixels) {
  const forms::DesignScale scale(GetParam());
  struct Painted {
    forms::PixelBuffer picture;
    int designWidth;
    int designHeight;
  };
  Painted painted[] = {{PaintEditorBanner(scale), kBannerWidth, kBannerHeight},
                       {PaintWelcomeBackground(scale), kBannerWidth, kBannerHeight},
                       {PaintWelcomeBadge(scale), kBadgeSize, kBadgeSize},
                       {PaintOkGlyph(scale), kGlyphSize, kGlyphSize}};
  for (Painted& p : painted) {
    EXPECT_EQ(p.picture.Width(), scale.Pixels(p.designWidth));
    EXPECT_EQ(p.picture.Height(), scale.Pixels(p.designHeight));
    EXPECT_TRUE(ValidlyPremultiplied(p.picture.View()));
  }
}

TEST_P(PicturesAt, KeepTheirShapesWhereTheDesignPutsThem) {
  const forms::DesignScale scale(GetParam());
  // The badge: transparent corners, an opaque middle.
  forms::PixelBuffer badge = PaintWelcomeBadge(scale);
  const int size = badge.Width();
  EXPECT_EQ(badge.View().At(0, 0)[3], 0);
  EXPECT_EQ(badge.View().At(size - 1, size - 1)[3], 0);
  EXPECT_GT(badge.View().At(size / 2, size / 2)[3], 200);
  // The tick's bend (6.5, 12 in the design) is inked, the glyph's corner not.
  forms::PixelBuffer glyph = PaintOkGlyph(scale);
  EXPECT_GT(glyph.View().At(scale.Pixels(6), scale.Pixels(11))[3], 200);
  EXPECT_EQ(glyph.View().At(0, 0)[3], 0);
  // The banner's window in front has its pale page at the same design place:
  // (475, 100) lies on the page between two lines of "text".
  forms::PixelBuffer banner = PaintEditorBanner(scale);
  const std::uint8_t* page = banner.View().At(scale.Pixels(475), scale.Pixels(100));
  EXPECT_GT(page[2], 200) << "page";
  const std::uint8_t* sky = banner.View().At(scale.Pixels(20), scale.Pixels(20));
  EXPECT_LT(sky[2], 80) << "sky";
}

TEST_P(PicturesAt, TheWhiteGreetingReadsWellOnTheBackground) {
  const forms::DesignScale scale(GetParam());
  forms::PixelBuffer background = PaintWelcomeBackground(scale);
  const forms::PixelView view = background.View();
  double brightest = 0;
  for (int y = scale.Pixels(16 + 5); y < scale.Pixels(37 + 5); ++y) {
    for (int x = scale.Pixels(96); x < scale.Pixels(265); ++x) brightest = std::max(brightest, Luminance(view.At(x, y)));
  }
  EXPECT_GE(1.05 / (brightest + 0.05), 4.5);
}

}  // namespace
}  // namespace clarivex::art
