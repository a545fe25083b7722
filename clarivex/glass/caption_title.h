// The caption title: fitting it before the buttons, its glow, and copying the
// rendered text and the icon into the caption strip.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "glass/pixel_view.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

// Where the title is drawn in the caption strip at 96 dpi.
constexpr int kTitleX = kGeometry96.titleX;
constexpr int kTitleY = kGeometry96.titleY;
// Where the 16 x 16 icon goes at 96 dpi.
constexpr int kIconX = kGeometry96.iconX;
constexpr int kIconY = kGeometry96.iconY;
constexpr int kIconSize = kGeometry96.iconSize;

// Measures a text in the title font, in pixels.
using TextWidth = std::function<int(std::string_view)>;

struct TitleFit {
  bool drawn = false;  // false: nothing fits, no title (and no glow) is drawn
  std::string shown;   // the text to draw, possibly shortened with "..."
  int width = 0;       // its measured width
};

// The title fits when width + x + margin < limit, where limit is the minimise
// button's left edge in the strip (its Left plus the strip width). A title
// that does not fit loses characters from its end, `ellipsis` appended,
// until it fits, down to the ellipsis alone: a narrow caption still shows
// that it has a title. When not even the ellipsis fits, nothing is drawn;
// `shown` then holds the last text tried (empty when none was).
TitleFit FitTitle(std::string_view text, int x, int limit, const TextWidth& measure,
                  std::string_view ellipsis = "...", int margin = kGeometry96.titleMargin);

// The ellipsis of an 8-bit code page: the single character "…" where the
// code page has one (the Windows code pages 1250 to 1258 hold it at 0x85),
// three full stops elsewhere.
std::string_view EllipsisOf(unsigned codePage);

// The glow behind a title of width tw drawn at (x, y), when tw > 13: the
// middle tile (18, 0, 14 wide) every 13 pixels from x while k < tw - 6, the
// left cap (0, 0, 15 wide) at x - 12 and the right cap (48, 0, 14 wide) at
// x + tw - 6, all at y - 3 and as tall as the glow image; those are the
// 96-dpi measures of `t`.
void DrawTitleGlow(PixelView strip, PixelView textGlow, int x, int y, int tw,
                   const TitleGlowGeometry& t = kGeometry96.titleGlow);

// Copies the black-on-white rendering of the title into the strip: within
// rows y - 1 .. y + th + 3 and columns x - 1 .. x + tw + 3, every pixel that is
// not pure white (blue, green or red below 255) is written with alpha 255;
// white pixels leave the strip as it is. `text` is as large as the strip.
void CopyTextPixels(PixelView strip, PixelView text, int x, int y, int tw, int th);

// Copies the size x size icon to (x, y) of the strip: a pixel on which the
// icon drawn over white (iconWhite) and the icon's colour image alone
// (iconImage) agree in blue, green and red is opaque icon and is written with
// alpha 255; where they differ the icon is transparent and the glass stays.
void CopyIconPixels(PixelView strip, PixelView iconImage, PixelView iconWhite, int y = kIconY, int x = kIconX,
                    int size = kIconSize);

}  // namespace clarivex::glass
