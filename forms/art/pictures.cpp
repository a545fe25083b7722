#include "forms/art/pictures.h"

#include <algorithm>
#include <cmath>

#include "forms/art/art_paint.h"

namespace clarivex::art {
namespace {

const Color kWhite = Rgb(255, 255, 255);

// Soft diagonal bands of light, as on a window pane.
float Streak(float x, float y) {
  const float s = std::sin((x + y * 0.6f) / 38.0f);
  return s > 0 ? std::pow(s, 12.0f) : 0;
}

// A window with a glass frame: a lighter caption band, a 1-pixel rim, three
// caption buttons and a pale client area with lines of "text".
Color GlassWindow(Color under, float x, float y, float l, float t, float r, float b) {
  const float outer = RoundRectCoverage(x, y, l, t, r, b, 8);
  if (outer <= 0) return under;
  const float rim = outer - RoundRectCoverage(x, y, l + 1, t + 1, r - 1, b - 1, 7);
  Color c = Mix(under, kWhite, (y < t + 24 ? 0.30f : 0.16f) * outer);
  c = Mix(c, kWhite, 0.55f * rim);
  const float client = RoundRectCoverage(x, y, l + 7, t + 26, r - 7, b - 7, 2);
  if (client > 0) {
    Color paper = Rgb(236, 242, 248);
    const float line = std::floor((y - (t + 34)) / 12);
    const float row = y - (t + 34) - line * 12;
    const float lineEnd = r - 24 - std::fmod(line * 37, 70.0f);
    const bool textLine = y > t + 34 && y < b - 14 && row < 3 && x < lineEnd;
    if (textLine && x > l + 16) paper = Rgb(170, 186, 204);
    c = Mix(c, paper, client);
  }
  const float buttons[3][2] = {{r - 14, t + 12}, {r - 30, t + 12}, {r - 46, t + 12}};
  for (int i = 0; i < 3; ++i) {
    const float d = RoundRectCoverage(x, y, buttons[i][0] - 5, buttons[i][1] - 5, buttons[i][0] + 5,
                                      buttons[i][1] + 5, 5);
    c = Mix(c, i == 0 ? Rgb(232, 96, 84) : Rgb(220, 236, 246), 0.9f * d);
  }
  return c;
}

}  // namespace

forms::PixelBuffer PaintEditorBanner() {
  forms::PixelBuffer buffer(kBannerWidth, kBannerHeight);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < kBannerHeight; ++y) {
    for (int x = 0; x < kBannerWidth; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      Color c = Mix(Rgb(10, 36, 70), Rgb(26, 100, 134), py / kBannerHeight);
      c = Mix(c, Rgb(120, 200, 232), 0.35f * Glow(px, py, 470, 20, 280));
      c = Mix(c, kWhite, 0.06f * Streak(px, py));
      // A second window behind, a little dimmer, then the one in front.
      const float back = RoundRectCoverage(px, py, 318, 70, 500, 190, 8);
      c = Mix(c, kWhite, 0.08f * back);
      c = GlassWindow(c, px, py, 372, 34, 578, 168);
      if (y == kBannerHeight - 1) c = Mix(c, kWhite, 0.25f);
      PutOpaque(view, x, y, c);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBackground() {
  forms::PixelBuffer buffer(kBannerWidth, kBannerHeight);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < kBannerHeight; ++y) {
    for (int x = 0; x < kBannerWidth; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      Color c = Mix(Rgb(8, 20, 44), Rgb(18, 56, 96), py / 110);
      c = Mix(c, Rgb(70, 150, 210), 0.35f * Glow(px, py, 56, 36, 110));
      c = Mix(c, kWhite, 0.05f * Streak(px, py));
      PutOpaque(view, x, y, c);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBadge() {
  forms::PixelBuffer buffer(kBadgeSize, kBadgeSize);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < kBadgeSize; ++y) {
    for (int x = 0; x < kBadgeSize; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float pane = RoundRectCoverage(px, py, 2, 2, 30, 30, 6);
      if (pane <= 0) continue;
      const float rim = pane - RoundRectCoverage(px, py, 3, 3, 29, 29, 5);
      Color c = Mix(Rgb(96, 186, 236), Rgb(28, 88, 158), py / kBadgeSize);
      if (py < 10) c = Mix(c, kWhite, 0.35f);
      c = Mix(c, kWhite, 0.7f * rim);
      const float tick = std::max(LineCoverage(px, py, 9.5f, 18.5f, 14, 23, 3),
                                  LineCoverage(px, py, 14, 23, 23, 13, 3));
      c = Mix(c, kWhite, tick);
      PutPremultiplied(view, x, y, c, pane * 0.95f);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintOkGlyph() {
  forms::PixelBuffer buffer(kGlyphSize, kGlyphSize);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < kGlyphSize; ++y) {
    for (int x = 0; x < kGlyphSize; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float tick = std::max(LineCoverage(px, py, 3, 8.5f, 6.5f, 12, 2.6f), LineCoverage(px, py, 6.5f, 12, 13, 4, 2.6f));
      if (tick > 0) PutPremultiplied(view, x, y, Mix(Rgb(20, 150, 40), Rgb(10, 110, 30), py / kGlyphSize), tick);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBadgeOnBackground(const forms::PixelBuffer& background, int x, int y) {
  forms::PixelBuffer result(kBadgeSize, kBadgeSize);
  const forms::PixelView view = result.View();
  for (int row = 0; row < kBadgeSize; ++row) {
    for (int column = 0; column < kBadgeSize; ++column) {
      const bool inside = x + column >= 0 && x + column < background.Width() && y + row >= 0 &&
                          y + row < background.Height();
      std::uint8_t* p = view.At(column, row);
      if (inside) {
        const std::uint8_t* b = background.Row(y + row) + (x + column) * forms::kBytesPerPixel;
        for (int i = 0; i < 4; ++i) p[i] = b[i];
      } else {
        p[3] = 255;
      }
    }
  }
  forms::PixelBuffer badge = PaintWelcomeBadge();
  BlendOver(view, badge.View(), 0, 0);
  return result;
}

}  // namespace clarivex::art
