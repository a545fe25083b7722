// The caption strip's whole image, composed in order: skin tiles, buttons,
// title glow and title text. The icon follows separately (CopyIconPixels),
// once the platform has drawn it.
#pragma once

#include <array>
#include <string_view>

#include "glass/caption_buttons.h"
#include "glass/caption_title.h"
#include "glass/pixel_view.h"

namespace clarivex::glass {

// The platform's text drawing in the title font.
class CaptionText {
 public:
  virtual ~CaptionText() = default;
  virtual int Width(std::string_view text) = 0;
  virtual int Height(std::string_view text) = 0;
  // Draws text in black at (x, y) on an all-white bitmap of width x height
  // and returns its pixels, valid until the next call.
  virtual PixelView Render(std::string_view text, int x, int y, int width, int height) = 0;
};

struct CaptionSkin {
  PixelView glassForm;
  std::array<PixelView, kButtonCount> buttonSprites;  // close, minimise, maximise
  PixelView textGlow;
};

struct CaptionComposition {
  int glowingButton = -1;  // the button whose glow window to show, or -1
  TitleFit title;
};

// Composes the caption strip bitmap (sized by StripBitmapSize) of a w x h
// strip window: the tiles, the enabled buttons by state and activity, and the
// title fitted before the minimise button at the title's place with its
// glow, all as `g` measures them (the skin's geometry).
CaptionComposition ComposeCaptionStrip(PixelView bitmap, int w, int h, const CaptionSkin& skin,
                                       std::array<CaptionButton, kButtonCount>& buttons, bool active,
                                       std::string_view title, CaptionText& text,
                                       const FrameGeometry& g = kGeometry96);

}  // namespace clarivex::glass
