// Where the caption strip goes when the usual place would put it off the
// screen: a maximised window (whose caption band starts above the screen's
// edge) or any window pushed up against the top of its monitor's work area
// keeps its whole caption, title and buttons on the screen.
#pragma once

#include <array>
#include <vector>

#include "glass/caption_buttons.h"
#include "glass/pixel_view.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {

// One display: its whole rectangle and the part not taken by task bars.
struct Monitor {
  ScreenRect bounds;
  ScreenRect workArea;
};

// The work area of the monitor the target lies on most (the one nearest to
// it when it lies on none); an empty rectangle without monitors.
ScreenRect WorkAreaFor(const ScreenRect& target, const std::vector<Monitor>& monitors);

struct CaptionPlace {
  Placement strip;
  // Pinned into the work area: the strip lies over the top of the target
  // (above it in the z-order) instead of behind its clipped caption band.
  bool pinned = false;
  // From this strip row down the strip lies over the target's visible part:
  // only the buttons are drawn there. The strip's height when not pinned.
  int clearFromRow = 0;
};

// Where the caption skin's glass lies in the caption strip: its first row,
// and how far the strip reaches past it on the left and on the right. The
// 96-dpi sheet's unless a skin set of another density is drawn.
struct CaptionGlassInsets {
  int top = kCaptionGlassTop;
  int left = kCaptionGlassLeft;
  int right = kCaptionGlassRight;
};

// The caption strip's place for a target rectangle. Normally the usual one
// (StripPlacement with the caption quadruple q). When the glass would start
// above the work area, the strip moves down so that the glass starts at its
// top edge; when the target spans the work area's width, the strip is also
// narrowed so that the glass ends at its sides and the buttons stay inside.
// clipHeight: the rows of the target's top that its region cuts away;
// glass: the drawn skin's glass edges, which are what meets the work area.
CaptionPlace PlaceCaptionStrip(const ScreenRect& target, const std::array<int, 4>& q, const ScreenRect& workArea,
                               int clipHeight, const CaptionGlassInsets& glass = {});

// Makes the rows of a pinned caption strip from `fromRow` down transparent,
// except inside the enabled buttons' rectangles (their left edges from the
// strip's right as drawn), so that the target shows and takes clicks there.
void ClearBelowButtons(PixelView strip, int fromRow, const std::array<CaptionButton, kButtonCount>& buttons);

}  // namespace clarivex::glass
