#include <algorithm>
#include <cmath>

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

}  // namespace
}  // namespace clarivex::art
