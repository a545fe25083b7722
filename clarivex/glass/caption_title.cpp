/*
 * Fits a window title into the caption strip ahead of the buttons, shortening it with an ellipsis
 * where needed, and copies the rendered title, its glow and the window icon into the strip's
 * pixels. The copying helpers write straight into the strip's pixel rows and force every pixel
 * they write to full alpha, so glass shows only where they leave pixels alone.
 */
#include "glass/caption_title.h"

#include <algorithm>

#include "glass/pixel_view.h"

namespace clarivex::glass {
namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The test is strict: with tw 100, x 30 and margin 6, a limit of 136 does not fit (136 < 136 is
// false), while 137 does.
bool Fits(int tw, int x, int limit, int margin) { return tw + x + margin < limit; }

}  // namespace

TitleFit FitTitle(std::string_view text, int x, int limit, const TextWidth& measure, std::string_view ellipsis,
                  int margin) {
  TitleFit fit;
  if (text.empty()) return fit;
  fit.width = measure(text);
  if (Fits(fit.width, x, limit, margin)) {
    fit.drawn = true;
    fit.shown = std::string(text);
    return fit;
  }
  // n runs from size - 1 down to 0, so the first try drops one character and the last is the
  // ellipsis alone; each try is measured, up to size + 1 calls in all.
  for (std::size_t n = text.size(); n-- > 0;) {
    fit.shown = std::string(text.substr(0, n)) + std::string(ellipsis);
    fit.width = measure(fit.shown);
    if (Fits(fit.width, x, limit, margin)) {
      fit.drawn = true;
      return fit;
    }
  }
  return fit;
}

std::string_view EllipsisOf(unsigned codePage) {
  return codePage >= 1250 && codePage <= 1258 ? std::string_view("\x85") : std::string_view("...");
}

void DrawTitleGlow(PixelView strip, PixelView textGlow, int x, int y, int tw, const TitleGlowGeometry& t) {
  // A title at or below the minimum width gets no glow at all, not even its caps.
  if (tw <= t.minTitleWidth) return;
  const int hg = textGlow.height;
  const int top = y - t.rise;
  // With tw 40, step 13 and inset 6, k takes 0, 13 and 26 (each below 34); the caps drawn
  // afterwards lie over the tiles' outer ends.
  for (int k = 0; k < tw - t.rightCapInset; k += t.step) {
    CopyPixels(strip, x + k, top, textGlow, t.middleLeft, 0, t.middleWidth, hg);
  }
  CopyPixels(strip, x - t.leftCapReach, top, textGlow, 0, 0, t.leftCapWidth, hg);
  CopyPixels(strip, x + tw - t.rightCapInset, top, textGlow, t.rightCapLeft, 0, t.rightCapWidth, hg);
}

void CopyTextPixels(PixelView strip, PixelView text, int x, int y, int tw, int th) {
  // The end bounds are exclusive and clamped to both images, and the starts are clamped to 0
  // below, so neither bitmap is read or written outside its size.
  const int rowEnd = std::min({text.height, strip.height, y + th + 4});
  const int colEnd = std::min({text.width, strip.width, x + tw + 4});
  for (int r = std::max(y - 1, 0); r < rowEnd; ++r) {
    const std::uint32_t* in = RowWords(text, r);
    std::uint32_t* out = RowWords(strip, r);
    for (int c = std::max(x - 1, 0); c < colEnd; ++c) {
      // The rendering's alpha byte is ignored; only a pixel whose three colour channels are all
      // 255 counts as background.
      const std::uint32_t colour = in[c] & kColourBits;
      if (colour != kColourBits) out[c] = colour | kOpaque;
    }
  }
}

void CopyIconPixels(PixelView strip, PixelView iconImage, PixelView iconWhite, int y, int x, int size) {
  // Clamped to the smaller icon bitmap; strip bounds are checked pixel by pixel, so an icon lying
  // partly outside the strip is clipped.
  const int rows = std::min({size, iconImage.height, iconWhite.height});
  const int cols = std::min({size, iconImage.width, iconWhite.width});
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (!Contains(strip, x + c, y + r)) continue;
      const std::uint32_t image = PixelAt(iconImage, c, r) & kColourBits;
      if (image == (PixelAt(iconWhite, c, r) & kColourBits)) {
        PixelAt(strip, x + c, y + r) = image | kOpaque;
      }
    }
  }
}

}  // namespace clarivex::glass
