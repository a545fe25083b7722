// Where a glass frame's windows go, and which parts of the skin they show.
#pragma once

#include <array>

#include "glass/frame_scale.h"

namespace clarivex::glass {

// A screen or bitmap rectangle as left, top, width, height.
struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// A window rectangle as the platform reports it: right and bottom exclusive.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScreenRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Strip indices.
constexpr int kCaptionStrip = 0;
constexpr int kLeftStrip = 1;
constexpr int kBottomStrip = 2;
constexpr int kRightStrip = 3;
// A frame has four strips, each with its backdrop directly below it.
constexpr int kStripCount = 4;

// System caption height plus edge plus one.
constexpr int CaptionHeightOf(int cyCaption, int cxEdge) { return cyCaption + cxEdge + 1; }

// The frame at 96 dpi.
constexpr FrameGeometry kGeometry96 = FrameGeometryAt(kBaseDpi);

// The stored quadruple of each strip, computed once per frame from the
// caption height C. How each part applies differs by strip (StripPlacement).
constexpr LayoutTable StripLayoutFor(int captionHeight) { return kGeometry96.StripLayout(captionHeight); }

// Added to a strip's left, top, width and height to place its backdrop.
constexpr LayoutTable kBackdropAdjust = kGeometry96.backdropAdjust;

// Where the caption skin's glass begins inside the caption strip: its first
// row (above it lies a faint shadow), its first column, and the columns of
// shadow past its right end.
constexpr int kCaptionGlassTop = kGeometry96.glassTop;
constexpr int kCaptionGlassLeft = kGeometry96.glassLeft;
constexpr int kCaptionGlassRight = kGeometry96.shadowRight;

// The strip's screen rectangle for a target rectangle: the caption strip
// spans the target's width plus 43 above it, the bottom strip likewise below
// it (from the bottom edge), the side strips run down both edges (the right
// one from the right edge) over the target's height.
constexpr Placement StripPlacement(int index, const ScreenRect& target,
                                   const std::array<int, 4>& q) {
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  const bool horizontal = index == kCaptionStrip || index == kBottomStrip;
  return Placement{(index == kRightStrip ? target.right : target.left) + q[0],
                   (index == kBottomStrip ? target.bottom : target.top) + q[1],
                   horizontal ? width + q[2] : q[2],
                   horizontal ? q[3] : height + q[3]};
}

constexpr Placement BackdropPlacement(const Placement& strip, const std::array<int, 4>& adjust) {
  return Placement{strip.left + adjust[0], strip.top + adjust[1], strip.width + adjust[2],
                   strip.height + adjust[3]};
}

// A strip's bitmap has one spare row (and, except for the caption strip, one
// spare column) that never shows.
constexpr Placement StripBitmapSize(int index, int width, int height) {
  return Placement{0, 0, index == kCaptionStrip ? width : width + 1, height + 1};
}

constexpr SliceTable kSkinSlices = kGeometry96.slices;
constexpr std::array<ButtonGeometry, kButtonCount> kCaptionButtons = kGeometry96.buttons;

}  // namespace clarivex::glass
