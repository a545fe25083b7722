// Where a glass frame's windows go, and which parts of the skin they show.
#pragma once

#include <array>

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

// The stored quadruple of each strip, computed once per frame from the
// caption height C. How each part applies differs by strip (StripPlacement).
using LayoutTable = std::array<std::array<int, 4>, 4>;
constexpr LayoutTable StripLayoutFor(int captionHeight) {
  const int c = captionHeight;
  return LayoutTable{{{-19, c - 40, 43, 41},
                      {-19, c + 1, 21, -c - 5},
                      {-19, -4, 43, 27},
                      {-2, c + 1, 26, -c - 5}}};
}

// Added to a strip's left, top, width and height to place its backdrop. A
// backdrop is opaque: it stays under the glass, never under the shadow past
// the glass's outer edge (the bottom one ends where the right one does).
constexpr LayoutTable kBackdropAdjust = {{{12, 12, -32, -12},
                                          {8, 1, 0, -1},
                                          {12, 1, -30, -12},
                                          {0, 1, -18, -1}}};

// Where the caption skin's glass begins inside the caption strip: its first
// row (above it lies a faint shadow), its first column, and the columns of
// shadow past its right end.
constexpr int kCaptionGlassTop = 12;
constexpr int kCaptionGlassLeft = 8;
constexpr int kCaptionGlassRight = 18;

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

// Source rectangles in the GlassForm skin; right and bottom exclusive.
struct SliceRect {
  int left, top, right, bottom;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
};

enum Slice : int {
  CaptionFill,
  CaptionTop,
  CaptionLeft,
  CaptionRight,
  CaptionTopLeft,
  CaptionTopRight,
  LeftFill,
  LeftEdge,
  BottomFill,
  BottomEdge,
  BottomLeft,
  BottomRight,
  RightFill,
  RightEdge,
  kSliceCount
};

constexpr std::array<SliceRect, kSliceCount> kSkinSlices = {{
    {64, 64, 88, 88},     // CaptionFill
    {90, 0, 114, 24},     // CaptionTop
    {0, 27, 22, 51},      // CaptionLeft
    {247, 22, 279, 46},   // CaptionRight
    {0, 0, 27, 25},       // CaptionTopLeft
    {247, 0, 279, 24},    // CaptionTopRight
    {17, 32, 33, 48},     // LeftFill
    {0, 32, 24, 56},      // LeftEdge
    {32, 200, 56, 224},   // BottomFill
    {32, 210, 64, 245},   // BottomEdge
    {0, 210, 27, 245},    // BottomLeft
    {238, 210, 279, 245}, // BottomRight
    {238, 32, 255, 56},   // RightFill
    {258, 27, 279, 51},   // RightEdge
}};

// Caption buttons: index 0 close, 1 minimise, 2 maximise or restore. Left is
// an offset from the caption strip bitmap's right edge.
constexpr int kCloseButton = 0;
constexpr int kMinimiseButton = 1;
constexpr int kMaximiseButton = 2;
constexpr int kButtonCount = 3;

struct ButtonGeometry {
  int left, top, width, height;
};

constexpr std::array<ButtonGeometry, kButtonCount> kCaptionButtons = {{
    {-86, 13, 59, 25},   // close
    {-153, 13, 37, 25},  // minimise
    {-117, 13, 33, 25},  // maximise / restore
}};

}  // namespace clarivex::glass
