/*
 * Paints the editor banner, the welcome background, the badge and the OK tick pixel by pixel at a
 * given DesignScale. Each painter visits every pixel centre (x + 0.5, y + 0.5) and builds a colour
 * by layering Mix calls weighted by coverage from art_paint. It then stores that colour opaque or
 * premultiplied. Scaler turns design lengths into the picture's pixels, while rim widths stay in
 * raw pixels. PaintWelcomeBadgeOnBackground reuses the badge painter and lays it onto a square cut
 * from a background.
 */
#include "forms/art/pictures.h"

#include <algorithm>
#include <cmath>

#include "forms/art/art_paint.h"

namespace clarivex::art {
namespace {

const Color kWhite = Rgb(255, 255, 255);

// Lengths of the design (pixels at 96 dpi) at the picture's density. The
// shapes are worked out in the picture's own pixels, so that their edges stay
// one pixel soft at any size.
class Scaler {
 public:
  // The factor is the dpi over kDesignDpi; at a dpi 1.5 times kDesignDpi, k(8) gives 12 pixels.
  explicit Scaler(const forms::DesignScale& scale) : factor_(scale.Dpi() / float(forms::kDesignDpi)) {}
  float operator()(float designUnits) const { return designUnits * factor_; }

 private:
  float factor_;
};

// Soft diagonal bands of light, as on a window pane.
float Streak(const Scaler& k, float x, float y) {
  // The bands follow lines where x + 0.6 * y is constant, repeating every 2 * pi * k(38) along
  // that sum.
  const float s = std::sin((x + y * 0.6f) / k(38.0f));
  // Raising the positive half of the sine to the 12th power narrows each band to a thin bright
  // crest; the negative half stays dark.
  return s > 0 ? std::pow(s, 12.0f) : 0;
}

// A window with a glass frame: a lighter caption band, a 1-pixel rim, three
// caption buttons and a pale client area with lines of "text".
// The window's edges l, t, r, b are in the picture's pixels.
Color GlassWindow(const Scaler& k, Color under, float x, float y, float l, float t, float r, float b) {
  const float outer = RoundRectCoverage(x, y, l, t, r, b, k(8));
  // Pixels wholly outside the window keep the colour beneath unchanged.
  if (outer <= 0) return under;
  // The rim is the outer shape minus one inset by a pixel with a radius one smaller, which keeps
  // it one pixel wide at any scale.
  const float rim = outer - RoundRectCoverage(x, y, l + 1, t + 1, r - 1, b - 1, k(8) - 1);
  // Pixels above t + k(24) form the caption band and get the stronger white tint.
  Color c = Mix(under, kWhite, (y < t + k(24) ? 0.30f : 0.16f) * outer);
  c = Mix(c, kWhite, 0.55f * rim);
  const float client = RoundRectCoverage(x, y, l + k(7), t + k(26), r - k(7), b - k(7), k(2));
  if (client > 0) {
    Color paper = Rgb(236, 242, 248);
    // Text rows repeat every k(12) from t + k(34); row is the offset within a row, and only its
    // first k(3) form a stroke.
    const float line = std::floor((y - (t + k(34))) / k(12));
    const float row = y - (t + k(34)) - line * k(12);
    // Each row ends at a different place. Row 1 stops 37 design units further in, and row 2 stops
    // 4 units further in because 74 mod 70 is 4.
    const float lineEnd = r - k(24) - k(std::fmod(line * 37, 70.0f));
    const bool textLine = y > t + k(34) && y < b - k(14) && row < k(3) && x < lineEnd;
    // Strokes begin k(16) from the window's left edge, which gives the text a margin.
    if (textLine && x > l + k(16)) paper = Rgb(170, 186, 204);
    c = Mix(c, paper, client);
  }
  // Button centres sit in the caption band k(16) apart, starting at the right; the first one, the
  // rightmost, is painted red.
  const float buttons[3][2] = {{r - k(14), t + k(12)}, {r - k(30), t + k(12)}, {r - k(46), t + k(12)}};
  for (int i = 0; i < 3; ++i) {
    const float d = RoundRectCoverage(x, y, buttons[i][0] - k(5), buttons[i][1] - k(5), buttons[i][0] + k(5),
                                      buttons[i][1] + k(5), k(5));
    c = Mix(c, i == 0 ? Rgb(232, 96, 84) : Rgb(220, 236, 246), 0.9f * d);
  }
  return c;
}

}  // namespace

forms::PixelBuffer PaintEditorBanner(const forms::DesignScale& scale) {
  const Scaler k(scale);
  const int width = scale.Pixels(kBannerWidth);
  const int height = scale.Pixels(kBannerHeight);
  forms::PixelBuffer buffer(width, height);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // A vertical gradient runs from deep blue at the top to a lighter blue at the bottom.
      Color c = Mix(Rgb(10, 36, 70), Rgb(26, 100, 134), py / height);
      // The glow sits near the top right, well away from the plain left part.
      c = Mix(c, Rgb(120, 200, 232), 0.35f * Glow(px, py, k(470), k(20), k(280)));
      c = Mix(c, kWhite, 0.06f * Streak(k, px, py));
      // A second window behind, a little dimmer, then the one in front.
      const float back = RoundRectCoverage(px, py, k(318), k(70), k(500), k(190), k(8));
      // The back window is only a faint white tint, with no rim, caption or client area.
      c = Mix(c, kWhite, 0.08f * back);
      // The front window is painted over the back one, so it covers it where they overlap.
      c = GlassWindow(k, c, px, py, k(372), k(34), k(578), k(168));
      // The last row is lightened into a thin bottom edge.
      if (y == height - 1) c = Mix(c, kWhite, 0.25f);
      PutOpaque(view, x, y, c);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBackground(const forms::DesignScale& scale) {
  const Scaler k(scale);
  const int width = scale.Pixels(kBannerWidth);
  const int height = scale.Pixels(kBannerHeight);
  forms::PixelBuffer buffer(width, height);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The gradient spans k(110) rather than the height; Mix clamps t, so rows below k(110) keep
      // the lighter end colour.
      Color c = Mix(Rgb(8, 20, 44), Rgb(18, 56, 96), py / k(110));
      c = Mix(c, Rgb(70, 150, 210), 0.35f * Glow(px, py, k(56), k(36), k(110)));
      c = Mix(c, kWhite, 0.05f * Streak(k, px, py));
      PutOpaque(view, x, y, c);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBadge(const forms::DesignScale& scale) {
  const Scaler k(scale);
  const int size = scale.Pixels(kBadgeSize);
  forms::PixelBuffer buffer(size, size);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The pane is a rounded square inset k(2) from each side of the 32-unit badge.
      const float pane = RoundRectCoverage(px, py, k(2), k(2), k(30), k(30), k(6));
      // Pixels outside the pane are never written.
      if (pane <= 0) continue;
      // The rim is one pixel wide at any size.
      const float rim = pane - RoundRectCoverage(px, py, k(2) + 1, k(2) + 1, k(30) - 1, k(30) - 1, k(6) - 1);
      Color c = Mix(Rgb(96, 186, 236), Rgb(28, 88, 158), py / size);
      // The top k(10) is lightened as a highlight.
      if (py < k(10)) c = Mix(c, kWhite, 0.35f);
      c = Mix(c, kWhite, 0.7f * rim);
      // The tick is two strokes sharing the point (14, 23); taking the larger coverage joins them
      // without doubling at the corner.
      const float tick = std::max(LineCoverage(px, py, k(9.5f), k(18.5f), k(14), k(23), k(3)),
                                  LineCoverage(px, py, k(14), k(23), k(23), k(13), k(3)));
      c = Mix(c, kWhite, tick);
      // An alpha of 0.95 * pane leaves even the middle slightly translucent.
      PutPremultiplied(view, x, y, c, pane * 0.95f);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintOkGlyph(const forms::DesignScale& scale) {
  const Scaler k(scale);
  const int size = scale.Pixels(kGlyphSize);
  forms::PixelBuffer buffer(size, size);
  const forms::PixelView view = buffer.View();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The same two-stroke tick as the badge, in a 16-unit square with a thinner stroke.
      const float tick = std::max(LineCoverage(px, py, k(3), k(8.5f), k(6.5f), k(12), k(2.6f)),
                                  LineCoverage(px, py, k(6.5f), k(12), k(13), k(4), k(2.6f)));
      // Pixels with no tick coverage are not written; covered ones get a green gradient darkening
      // downwards.
      if (tick > 0) PutPremultiplied(view, x, y, Mix(Rgb(20, 150, 40), Rgb(10, 110, 30), py / size), tick);
    }
  }
  return buffer;
}

forms::PixelBuffer PaintWelcomeBadgeOnBackground(const forms::PixelBuffer& background, int x, int y,
                                                 const forms::DesignScale& scale) {
  forms::PixelBuffer badge = PaintWelcomeBadge(scale);
  // The badge's own width is used, so the result matches whatever pixel size the scale produced.
  const int size = badge.Width();
  forms::PixelBuffer result(size, size);
  const forms::PixelView view = result.View();
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // A badge square that overlaps the background's edge gets only full alpha where the
      // background has no pixel.
      const bool inside = x + column >= 0 && x + column < background.Width() && y + row >= 0 &&
                          y + row < background.Height();
      std::uint8_t* p = view.At(column, row);
      if (inside) {
        // The background's four bytes are copied unchanged.
        const std::uint8_t* b = background.Row(y + row) + (x + column) * forms::kBytesPerPixel;
        for (int i = 0; i < 4; ++i) p[i] = b[i];
      } else {
        p[3] = 255;
      }
    }
  }
  // The badge is composited over the copy, which has the badge's size.
  BlendOver(view, badge.View(), 0, 0);
  return result;
}

}  // namespace clarivex::art
