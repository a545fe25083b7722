// Every pixel measure of a glass frame at a number of dots per inch. The
// frame is drawn at 96 dpi in the measures below; at another density each
// one is that measure times dpi / 96, rounded to the nearest pixel, so the
// frame at 96 dpi is exactly the 96-dpi frame and the skin generator paints
// its art to the same measures the frames cut it by.
#pragma once

#include <array>

#include "common/dpi_scale.h"

namespace clarivex::glass {

using clarivex::kBaseDpi;
using clarivex::ScaledBy;

// Source rectangles in the GlassForm skin; right and bottom exclusive.
struct SliceRect {
  int left, top, right, bottom;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool operator==(const SliceRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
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

using SliceTable = std::array<SliceRect, kSliceCount>;
using LayoutTable = std::array<std::array<int, 4>, 4>;

// Caption buttons: index 0 close, 1 minimise, 2 maximise or restore, and
// the two the settings may add left of the minimise button: 3 keep on top,
// 4 roll up.
constexpr int kCloseButton = 0;
constexpr int kMinimiseButton = 1;
constexpr int kMaximiseButton = 2;
constexpr int kKeepOnTopButton = 3;
constexpr int kRollUpButton = 4;
constexpr int kButtonCount = 5;
// The window's own three; the others are the extra buttons.
constexpr int kStandardButtonCount = 3;

// Left is an offset from the caption strip bitmap's right edge.
struct ButtonGeometry {
  int left, top, width, height;
};

// Where the title glow's pieces lie in the TextGlow image and where they go
// around a title of width tw drawn at (x, y): the middle tile every `step`
// pixels from x while k < tw - rightCapInset, the left cap at x - leftCapReach,
// the right cap at x + tw - rightCapInset, all `rise` rows above y. A title
// no wider than minTitleWidth has no glow.
struct TitleGlowGeometry {
  int middleLeft, middleWidth, step;
  int leftCapWidth, rightCapLeft, rightCapWidth;
  int leftCapReach, rightCapInset, rise, minTitleWidth;
  int imageWidth, imageHeight;
};

struct FrameGeometry {
  int dpi = kBaseDpi;

  // How far the frame reaches past the target's left, right and bottom
  // edges, how far the side and bottom strips lie over its edges, and the
  // caption strip's height.
  int reachLeft = 0, reachRight = 0, reachBottom = 0;
  int overlapSide = 0, overlapBottom = 0;
  int captionStripHeight = 0;

  // The glass outline inside the strips (the skin's shadow lies outside):
  // its first column from a strip's left, its first row in the caption, and
  // the shadow's columns past its right end and rows past its bottom.
  int glassLeft = 0, glassTop = 0, shadowRight = 0, shadowBottom = 0;

  // The GlassForm sheet's size and the slices the strips are tiled from;
  // the tiles of a slice follow each other at its own width and height.
  int sheetWidth = 0, sheetHeight = 0;
  SliceTable slices{};
  // The bottom strip's tiles start this far from its left end.
  int bottomTilesFrom = 0;

  LayoutTable backdropAdjust{};

  // The extra buttons stand here when both are shown (roll up next to the
  // minimise button, keep on top beyond it); PlaceExtraButtons moves a
  // button that stands alone next to the minimise button.
  std::array<ButtonGeometry, kButtonCount> buttons{};
  // From one button's left edge to the next one's, right to left, where the
  // extra buttons stand (as far as from the minimise to the maximise button).
  int extraButtonStep = 0;
  // The rows of one button sprite frame.
  int buttonFrameRows = 0;
  // A button's glow image reaches this far left of and above it (and as far
  // past its right and bottom edges).
  int glowReachX = 0, glowReachY = 0;

  // Title text, its fitting margin before the minimise button, the icon.
  int titleX = 0, titleY = 0, titleMargin = 0;
  int iconX = 0, iconY = 0, iconSize = 0;
  TitleGlowGeometry titleGlow{};

  // Mouse areas: the caption's rows that resize instead of move, and how
  // far from a corner of the target a border press takes hold of it.
  int topBandEnd = 0;
  int cornerReach = 0;

  // The stored quadruple of each strip for the caption height C (the
  // system's caption plus edge plus one): caption, left, bottom, right.
  constexpr LayoutTable StripLayout(int c) const {
    return LayoutTable{{{-reachLeft, c + 1 - captionStripHeight, reachLeft + reachRight, captionStripHeight},
                        {-reachLeft, c + 1, reachLeft + overlapSide, -c - 1 - overlapBottom},
                        {-reachLeft, -overlapBottom, reachLeft + reachRight, overlapBottom + reachBottom},
                        {-overlapSide, c + 1, overlapSide + reachRight, -c - 1 - overlapBottom}}};
  }
};

// The frame's geometry at `dpi` (96 and above).
constexpr FrameGeometry FrameGeometryAt(int dpi) {
  auto s = [dpi](int v) { return ScaledBy(v, dpi); };
  FrameGeometry g;
  g.dpi = dpi;
  g.reachLeft = s(19);
  g.reachRight = s(24);
  g.reachBottom = s(23);
  g.overlapSide = s(2);
  g.overlapBottom = s(4);
  g.captionStripHeight = s(41);
  g.glassLeft = s(8);
  g.glassTop = s(12);
  g.shadowRight = s(18);
  g.shadowBottom = s(11);
  g.sheetWidth = s(279);
  g.sheetHeight = s(245);

  // A slice that reaches the sheet's right or bottom edge keeps to it (the
  // strips lay it against their own right or bottom end); any other keeps
  // its scaled place. Sizes scale on their own, so tiles meet exactly.
  auto slice = [&](int left, int top, int right, int bottom) {
    const int w = s(right - left), h = s(bottom - top);
    const int x = right == 279 ? g.sheetWidth - w : s(left);
    const int y = bottom == 245 ? g.sheetHeight - h : s(top);
    return SliceRect{x, y, x + w, y + h};
  };
  g.slices = {{
      slice(64, 64, 88, 88),     // CaptionFill
      slice(90, 0, 114, 24),     // CaptionTop
      slice(0, 27, 22, 51),      // CaptionLeft
      slice(247, 22, 279, 46),   // CaptionRight
      slice(0, 0, 27, 25),       // CaptionTopLeft
      slice(247, 0, 279, 24),    // CaptionTopRight
      slice(17, 32, 33, 48),     // LeftFill
      slice(0, 32, 24, 56),      // LeftEdge
      slice(32, 200, 56, 224),   // BottomFill
      slice(32, 210, 64, 245),   // BottomEdge
      slice(0, 210, 27, 245),    // BottomLeft
      slice(238, 210, 279, 245), // BottomRight
      slice(238, 32, 255, 56),   // RightFill
      slice(258, 27, 279, 51),   // RightEdge
  }};
  g.bottomTilesFrom = s(12);

  // A backdrop is opaque: it stays under the glass, never under the shadow
  // past the glass's outer edge (the bottom one ends where the right one does).
  constexpr int kAdjust96[4][4] = {{12, 12, -32, -12}, {8, 1, 0, -1}, {12, 1, -30, -12}, {0, 1, -18, -1}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) g.backdropAdjust[i][k] = s(kAdjust96[i][k]);

  g.buttonFrameRows = s(25);
  g.buttons = {{
      {-s(86), s(13), s(59), g.buttonFrameRows},   // close
      {-s(153), s(13), s(37), g.buttonFrameRows},  // minimise
      {-s(117), s(13), s(33), g.buttonFrameRows},  // maximise / restore
      {0, s(13), s(37), g.buttonFrameRows},        // keep on top
      {0, s(13), s(37), g.buttonFrameRows},        // roll up
  }};
  g.extraButtonStep = s(36);
  g.buttons[kRollUpButton].left = g.buttons[kMinimiseButton].left - g.extraButtonStep;
  g.buttons[kKeepOnTopButton].left = g.buttons[kRollUpButton].left - g.extraButtonStep;
  g.glowReachX = s(6);
  g.glowReachY = s(5);

  g.titleX = s(52);
  g.titleY = s(17);
  g.titleMargin = s(5);
  g.iconX = s(31);
  g.iconY = s(19);
  g.iconSize = s(16);
  g.titleGlow = TitleGlowGeometry{s(18), s(14), s(13), s(15), s(48), s(14), s(12), s(6), s(3), s(13), 0, s(26)};
  g.titleGlow.imageWidth = g.titleGlow.rightCapLeft + g.titleGlow.rightCapWidth;

  // Seven rows of glass below its top edge, down to the icon's top.
  g.topBandEnd = g.glassTop + s(7);
  g.cornerReach = s(24);
  return g;
}

}  // namespace clarivex::glass
