/*
 * Paints the caption strip in layers, each over the last: skin tiles, button sprites, the title's
 * glow, then the title text. The title is fitted between the title's place and the leftmost shown
 * button before anything of it is drawn.
 */
#include "glass/caption_composer.h"

#include "glass/strip_composer.h"

namespace clarivex::glass {

CaptionComposition ComposeCaptionStrip(PixelView bitmap, int w, int h, const CaptionSkin& skin,
                                       std::array<CaptionButton, kButtonCount>& buttons, bool active,
                                       std::string_view title, CaptionText& text, const FrameGeometry& g) {
  CaptionComposition result;
  ComposeStripTiles(kCaptionStrip, bitmap, w, h, skin.glassForm, g);
  result.glowingButton = DrawButtonSprites(bitmap, buttons, skin.buttonSprites, active);

  // The text height is that of the full title, also when it is shortened.
  const int th = text.Height(title);
  const int limit = TitleLimit(buttons, w);
  // Widths come from the platform font, and an overlong title is cut and ended with "...".
  result.title = FitTitle(title, g.titleX, limit, [&text](std::string_view s) { return text.Width(s); }, "...",
                          g.titleMargin);
  // With no title shown, the glow and text are skipped but the glowing button is still returned.
  if (!result.title.drawn) return result;
  const int tw = result.title.width;
  DrawTitleGlow(bitmap, skin.textGlow, g.titleX, g.titleY, tw, g.titleGlow);
  // Render's pixels stay valid only until its next call, so they are copied at once.
  const PixelView rendered = text.Render(result.title.shown, g.titleX, g.titleY, bitmap.width, bitmap.height);
  CopyTextPixels(bitmap, rendered, g.titleX, g.titleY, tw, th);
  return result;
}

}  // namespace clarivex::glass
