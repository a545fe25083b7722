// The frame's geometry at 96, 120, 144 and 192 dpi: 96 keeps every
// rectangle the frames have always had, the others are the same frame
// grown by one factor, and the skin slices still fit together.
#include <gtest/gtest.h>

#include "common/skin_sets.h"
#include "glass/caption_buttons.h"
#include "glass/frame_interaction.h"
#include "glass/frame_scale.h"
#include "glass/strip_composer.h"
#include "glass/strip_layout.h"
#include "pixel_image.h"

namespace clarivex::glass {
namespace {

constexpr ScreenRect kTarget{100, 200, 700, 600};

struct ScaleCase {
  int dpi;
  int captionHeight;  // the system caption plus edge plus one at this dpi
  Placement strips[kStripCount];
  ButtonGeometry close;
  int titleX, titleY;
  int iconX, iconY, iconSize;
  int topBandEnd, cornerReach;
  int sheetWidth, sheetHeight;
};

const ScaleCase kCases[] = {
    {96, 21, {{81, 181, 643, 41}, {81, 222, 21, 374}, {81, 596, 643, 27}, {698, 222, 26, 374}},
     {-86, 13, 59, 25}, 52, 17, 31, 19, 16, 19, 24, 279, 245},
    {120, 26, {{76, 176, 654, 51}, {76, 227, 27, 368}, {76, 595, 654, 34}, {697, 227, 33, 368}},
     {-108, 16, 74, 31}, 65, 21, 39, 24, 20, 24, 30, 349, 306},
    {144, 31, {{71, 170, 665, 62}, {71, 232, 32, 362}, {71, 594, 665, 41}, {697, 232, 39, 362}},
     {-129, 20, 89, 38}, 78, 26, 47, 29, 24, 29, 36, 419, 368},
    {192, 41, {{62, 160, 686, 82}, {62, 242, 42, 350}, {62, 592, 686, 54}, {696, 242, 52, 350}},
     {-172, 26, 118, 50}, 104, 34, 62, 38, 32, 38, 48, 558, 490},
};

TEST(FrameScale, StripsButtonsTitleAndMouseAreasAtEachDpi) {
  for (const ScaleCase& c : kCases) {
    SCOPED_TRACE(c.dpi);
    const FrameGeometry g = FrameGeometryAt(c.dpi);
    const LayoutTable layout = g.StripLayout(c.captionHeight);
    for (int i = 0; i < kStripCount; ++i) {
      EXPECT_EQ(StripPlacement(i, kTarget, layout[static_cast<std::size_t>(i)]), c.strips[i]) << "strip " << i;
    }
    const ButtonGeometry& close = g.buttons[kCloseButton];
    EXPECT_EQ(close.left, c.close.left);
    EXPECT_EQ(close.top, c.close.top);
    EXPECT_EQ(close.width, c.close.width);
    EXPECT_EQ(close.height, c.close.height);
    EXPECT_EQ(g.titleX, c.titleX);
    EXPECT_EQ(g.titleY, c.titleY);
    EXPECT_EQ(g.iconX, c.iconX);
    EXPECT_EQ(g.iconY, c.iconY);
    EXPECT_EQ(g.iconSize, c.iconSize);
    EXPECT_EQ(g.topBandEnd, c.topBandEnd);
    EXPECT_EQ(g.cornerReach, c.cornerReach);
    EXPECT_EQ(g.sheetWidth, c.sheetWidth);
    EXPECT_EQ(g.sheetHeight, c.sheetHeight);
  }
}

TEST(FrameScale, At96DpiEveryTableIsTheFramesOwn) {
  const FrameGeometry g = FrameGeometryAt(96);
  const SliceTable slices = {{{64, 64, 88, 88},
                              {90, 0, 114, 24},
                              {0, 27, 22, 51},
                              {247, 22, 279, 46},
                              {0, 0, 27, 25},
                              {247, 0, 279, 24},
                              {17, 32, 33, 48},
                              {0, 32, 24, 56},
                              {32, 200, 56, 224},
                              {32, 210, 64, 245},
                              {0, 210, 27, 245},
                              {238, 210, 279, 245},
                              {238, 32, 255, 56},
                              {258, 27, 279, 51}}};
  for (int s = 0; s < kSliceCount; ++s) EXPECT_EQ(g.slices[static_cast<std::size_t>(s)], slices[static_cast<std::size_t>(s)]) << s;
  const LayoutTable adjust = {{{12, 12, -32, -12}, {8, 1, 0, -1}, {12, 1, -30, -12}, {0, 1, -18, -1}}};
  EXPECT_EQ(g.backdropAdjust, adjust);
  const LayoutTable layout = {{{-19, 21 - 40, 43, 41}, {-19, 22, 21, -26}, {-19, -4, 43, 27}, {-2, 22, 26, -26}}};
  EXPECT_EQ(g.StripLayout(21), layout);
  const int buttons[kButtonCount][4] = {
      {-86, 13, 59, 25}, {-153, 13, 37, 25}, {-117, 13, 33, 25}, {-225, 13, 37, 25}, {-189, 13, 37, 25}};
  for (int b = 0; b < kButtonCount; ++b) {
    const ButtonGeometry& have = g.buttons[static_cast<std::size_t>(b)];
    EXPECT_EQ((std::array<int, 4>{have.left, have.top, have.width, have.height}),
              (std::array<int, 4>{buttons[b][0], buttons[b][1], buttons[b][2], buttons[b][3]}))
        << "button " << b;
  }
  const TitleGlowGeometry& t = g.titleGlow;
  EXPECT_EQ((std::array<int, 12>{t.middleLeft, t.middleWidth, t.step, t.leftCapWidth, t.rightCapLeft, t.rightCapWidth,
                                 t.leftCapReach, t.rightCapInset, t.rise, t.minTitleWidth, t.imageWidth, t.imageHeight}),
            (std::array<int, 12>{18, 14, 13, 15, 48, 14, 12, 6, 3, 13, 62, 26}));
  EXPECT_EQ(g.titleMargin, 5);
  EXPECT_EQ(g.glowReachX, 6);
  EXPECT_EQ(g.glowReachY, 5);
  EXPECT_EQ(g.bottomTilesFrom, 12);
  EXPECT_EQ(g.glassLeft, 8);
  EXPECT_EQ(g.glassTop, 12);
  EXPECT_EQ(g.shadowRight, 18);
}

// What lets the strips be tiled from the sheet at any density: every slice
// inside the sheet, those the strips lay against their right or bottom end
// ending at the sheet's edge, the side strips starting on the row after the
// caption strip, the buttons inside the caption's glass, in their order, and
// the title glow's pieces inside its image.
TEST(FrameScale, EveryDensityKeepsTheFrameWhole) {
  for (const int dpi : {96, 120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const FrameGeometry g = FrameGeometryAt(dpi);
    for (const SliceRect& s : g.slices) {
      EXPECT_GE(s.left, 0);
      EXPECT_GE(s.top, 0);
      EXPECT_LE(s.right, g.sheetWidth);
      EXPECT_LE(s.bottom, g.sheetHeight);
      EXPECT_GT(s.Width(), 0);
      EXPECT_GT(s.Height(), 0);
    }
    for (const Slice s : {CaptionRight, CaptionTopRight, BottomRight, RightEdge}) EXPECT_EQ(g.slices[s].right, g.sheetWidth) << s;
    for (const Slice s : {BottomEdge, BottomLeft, BottomRight}) EXPECT_EQ(g.slices[s].bottom, g.sheetHeight) << s;

    const int c = ScaledBy(21, dpi);
    const LayoutTable layout = g.StripLayout(c);
    const Placement caption = StripPlacement(kCaptionStrip, kTarget, layout[0]);
    for (int side : {kLeftStrip, kRightStrip}) {
      EXPECT_EQ(StripPlacement(side, kTarget, layout[static_cast<std::size_t>(side)]).top, caption.top + caption.height);
    }
    // The caption strip's last row is the last row the target's clip hides.
    EXPECT_EQ(caption.top + caption.height - 1, kTarget.top + c);

    const ButtonGeometry& min = g.buttons[kMinimiseButton];
    const ButtonGeometry& max = g.buttons[kMaximiseButton];
    const ButtonGeometry& close = g.buttons[kCloseButton];
    EXPECT_LT(min.left, max.left);
    EXPECT_LT(max.left, close.left);
    // Neighbours overlap by about as much as they do at 96 dpi (1 and 2
    // pixels), grown with the rest.
    EXPECT_GE(max.left - (min.left + min.width), -ScaledBy(1, dpi) - 1);
    EXPECT_GE(close.left - (max.left + max.width), -ScaledBy(2, dpi) - 1);
    // The extra buttons follow the minimise button leftwards at one step,
    // overlapping like the minimise and maximise buttons.
    const ButtonGeometry& rollUp = g.buttons[kRollUpButton];
    const ButtonGeometry& onTop = g.buttons[kKeepOnTopButton];
    EXPECT_EQ(rollUp.left, min.left - g.extraButtonStep);
    EXPECT_EQ(onTop.left, rollUp.left - g.extraButtonStep);
    EXPECT_GE(min.left - (rollUp.left + rollUp.width), -ScaledBy(1, dpi) - 1);
    EXPECT_LE(min.left - (rollUp.left + rollUp.width), 0);
    EXPECT_EQ(rollUp.width, min.width);
    EXPECT_EQ(onTop.width, min.width);
    // The close button ends left of the glass's right end.
    EXPECT_LE(close.left + close.width, -g.shadowRight);
    EXPECT_GE(close.top, g.glassTop);
    EXPECT_LE(close.top + close.height, g.captionStripHeight);
    EXPECT_LE(g.topBandEnd, g.iconY);
    EXPECT_GT(g.titleX, g.iconX + g.iconSize);

    const TitleGlowGeometry& t = g.titleGlow;
    EXPECT_LE(t.middleLeft + t.middleWidth, t.rightCapLeft);
    EXPECT_LE(t.leftCapWidth, t.middleLeft);
    EXPECT_EQ(t.rightCapLeft + t.rightCapWidth, t.imageWidth);
    // Middle tiles overlap, leaving no gap in the glow.
    EXPECT_LE(t.step, t.middleWidth);
  }
}

// A strip tiled from a sheet painted for its density: the pieces laid
// against the strip's ends come from the sheet's own ends, and the tiles
// follow each other without a gap or an overlap of the wrong slice.
TEST(FrameScale, StripsAreTiledFromTheSheetOfTheirDensity) {
  using testing::PixelImage;
  using testing::PositionImage;
  using testing::SourceOf;
  for (const int dpi : kSkinDpis) {
    SCOPED_TRACE(dpi);
    const FrameGeometry g = FrameGeometryAt(dpi);
    PixelImage sheet = PositionImage(g.sheetWidth, g.sheetHeight);
    const LayoutTable layout = g.StripLayout(ScaledBy(21, dpi));
    const int lastX = g.sheetWidth - 1, lastY = g.sheetHeight - 1;
    for (int index = 0; index < kStripCount; ++index) {
      SCOPED_TRACE(index);
      const Placement p = StripPlacement(index, kTarget, layout[static_cast<std::size_t>(index)]);
      const Placement size = StripBitmapSize(index, p.width, p.height);
      PixelImage bitmap(size.width, size.height, 0);
      ComposeStripTiles(index, bitmap.View(), p.width, p.height, sheet.View(), g);
      const int w = p.width, h = p.height;
      switch (index) {
        case kCaptionStrip: {
          EXPECT_EQ(bitmap.At(0, 0), SourceOf(0, 0));
          EXPECT_EQ(bitmap.At(w - 1, 0), SourceOf(lastX, 0));
          const SliceRect& right = g.slices[CaptionRight];
          EXPECT_EQ(bitmap.At(w - 1, h - 1), SourceOf(lastX, right.top + (h - 1) % right.Height()));
          // The second fill tile starts where the first ended.
          const SliceRect& fill = g.slices[CaptionFill];
          const SliceRect& top = g.slices[CaptionTop];
          const int x = top.Width() + 2 * fill.Width() + 1;
          EXPECT_EQ(bitmap.At(x, h - 1), SourceOf(fill.left + 1, fill.top + (h - 1) % fill.Height()));
          EXPECT_EQ(bitmap.At(x, 0), SourceOf(top.left + (x % top.Width()), top.top));
          break;
        }
        case kLeftStrip:
          EXPECT_EQ(bitmap.At(0, h - 1), SourceOf(0, g.slices[LeftEdge].top + (h - 1) % g.slices[LeftEdge].Height()));
          break;
        case kRightStrip: {
          const SliceRect& edge = g.slices[RightEdge];
          EXPECT_EQ(bitmap.At(w - 1, 0), SourceOf(lastX, edge.top));
          EXPECT_EQ(bitmap.At(w - edge.Width(), 0), SourceOf(edge.left, edge.top));
          EXPECT_EQ(bitmap.At(0, 0), SourceOf(g.slices[RightFill].left, g.slices[RightFill].top));
          break;
        }
        case kBottomStrip: {
          EXPECT_EQ(bitmap.At(0, h - 1), SourceOf(0, lastY));
          EXPECT_EQ(bitmap.At(w - 1, h - 1), SourceOf(lastX, lastY));
          const SliceRect& edge = g.slices[BottomEdge];
          const int x = g.bottomTilesFrom + edge.Width();  // the second edge tile's first column
          EXPECT_EQ(bitmap.At(x, h - 1), SourceOf(edge.left, lastY));
          break;
        }
      }
    }
  }
}

// The border's mouse areas grow with the frame: the caption's top band ends
// on the row the geometry says, and a corner takes hold as far from the
// target's corner as it says, at every density.
TEST(FrameScale, BorderGripsFollowTheDensity) {
  const ScreenRect rect{300, 300, 900, 700};
  for (const int dpi : kSkinDpis) {
    SCOPED_TRACE(dpi);
    const BorderReach reach = BorderReachOf(FrameGeometryAt(dpi));
    const Point middle{600, 250};
    EXPECT_EQ(BorderGripAt(kCaptionStrip, {300, reach.topBandEnd - 1}, middle, rect, reach), Grip::ResizeTop);
    EXPECT_EQ(BorderGripAt(kCaptionStrip, {300, reach.topBandEnd}, middle, rect, reach), Grip::Move);
    const int edge = rect.bottom - reach.cornerReach;
    EXPECT_EQ(BorderGripAt(kRightStrip, {5, 0}, {905, edge}, rect, reach), Grip::ResizeBottomRight);
    EXPECT_EQ(BorderGripAt(kRightStrip, {5, 0}, {905, edge - 1}, rect, reach), Grip::ResizeRight);
  }
}

// Button records take their places from the geometry, and the glow window
// reaches past its button as far as the glow image was painted to.
TEST(FrameScale, ButtonsAndGlowAtADensity) {
  const FrameGeometry g = FrameGeometryAt(144);
  auto buttons = InitialCaptionButtons(g);
  buttons[kCloseButton].StripWidth = 665;
  EXPECT_EQ(buttons[kCloseButton].StripLeft(), 665 - 129);
  EXPECT_EQ(buttons[kMinimiseButton].Width, 56);
  EXPECT_EQ(GlowPlacement(buttons[kCloseButton], 71, 170, 107, 54, g), (Placement{71 + 536 - 9, 170 + 20 - 8, 107, 54}));
}

}  // namespace
}  // namespace clarivex::glass
