#include <gtest/gtest.h>

#include <string>

#include "common/event_mapping.h"
#include "glass/caption_buttons.h"
#include "glass/caption_title.h"
#include "glass/strip_composer.h"
#include "glass/strip_layout.h"
#include "pixel_image.h"

namespace clarivex::glass {
namespace {

using testing::PixelImage;
using testing::PositionImage;
using testing::SourceOf;

// Copies behave like a blit between bitmaps: clipped to the destination,
// and transparent where the source has no pixels.
TEST(CopyPixels, ClipsToTheDestinationAndZeroesMissingSource) {
  PixelImage src = PositionImage(10, 10);
  PixelImage dst(8, 8, 0xEEEEEEEEu);
  CopyPixels(dst.View(), -2, 3, src.View(), 6, 8, 6, 6);
  // Destination columns 0..3 take source columns 8..11; 10 and 11 do not exist.
  EXPECT_EQ(dst.At(0, 3), SourceOf(8, 8));
  EXPECT_EQ(dst.At(1, 4), SourceOf(9, 9));
  EXPECT_EQ(dst.At(2, 3), 0u);
  EXPECT_EQ(dst.At(0, 5), 0u);  // source row 10 does not exist
  EXPECT_EQ(dst.At(3, 7), 0u);
  EXPECT_EQ(dst.At(4, 3), 0xEEEEEEEEu);  // right of the copied rectangle
  EXPECT_EQ(dst.At(0, 2), 0xEEEEEEEEu);  // above it
}

TEST(CopyPixels, ReportsWhetherTheDestinationChanged) {
  PixelImage src = PositionImage(10, 10);
  PixelImage dst(8, 8, 0u);
  EXPECT_TRUE(CopyPixelsIfChanged(dst.View(), 0, 0, src.View(), 4, 4, 8, 8)) << "first copy";
  EXPECT_FALSE(CopyPixelsIfChanged(dst.View(), 0, 0, src.View(), 4, 4, 8, 8)) << "same pixels again";
  src.At(9, 9) ^= 1u;  // one source pixel inside the copied rectangle
  EXPECT_TRUE(CopyPixelsIfChanged(dst.View(), 0, 0, src.View(), 4, 4, 8, 8));
  EXPECT_EQ(dst.At(5, 5), src.At(9, 9));
  EXPECT_FALSE(CopyPixelsIfChanged(dst.View(), 0, 0, src.View(), 4, 4, 8, 8));
  dst.At(7, 7) = 0x12345678u;  // a pixel whose source lies outside src is zeroed again
  EXPECT_TRUE(CopyPixelsIfChanged(dst.View(), 0, 0, src.View(), 4, 4, 8, 8));
  EXPECT_EQ(dst.At(7, 7), 0u);
}

constexpr ScreenRect kTarget600{100, 200, 700, 600};  // 600 x 400
constexpr int kCaptionHeight = CaptionHeightOf(18, 2);

// The target's region cuts away its caption rows, its first column, its
// last two columns and its last row; the strips behind it must cover every
// one of them, or the desktop shows through between target and frame. So at
// every density, with the caption the system has there.
TEST(StripLayout, StripsCoverEverythingTheTargetsRegionCutsAway) {
  for (const int dpi : {96, 120, 144, 192})
  for (const int caption96 : {18, 19, 24}) {
    SCOPED_TRACE(dpi);
    const int cyCaption = ScaledBy(caption96, dpi);
    const int c = CaptionHeightOf(cyCaption, 2);
    const LayoutTable layout = FrameGeometryAt(dpi).StripLayout(c);
    const ScreenRect t{200, 150, 800, 550};
    const RegionRect clip = CaptionClipRect(t.right - t.left, t.bottom - t.top, cyCaption, 2, dpi);
    const Placement caption = StripPlacement(kCaptionStrip, t, layout[0]);
    const Placement left = StripPlacement(kLeftStrip, t, layout[1]);
    const Placement bottom = StripPlacement(kBottomStrip, t, layout[2]);
    const Placement right = StripPlacement(kRightStrip, t, layout[3]);
    EXPECT_GE(caption.top + caption.height, t.top + clip.top) << cyCaption << ": caption rows";
    EXPECT_GE(left.left + left.width, t.left + clip.left) << cyCaption << ": first column";
    EXPECT_LE(left.top, t.top + clip.top) << cyCaption << ": left strip starts below the caption strip";
    EXPECT_LE(right.left, t.left + clip.right) << cyCaption << ": last two columns";
    EXPECT_LE(right.top, t.top + clip.top) << cyCaption << ": right strip starts below the caption strip";
    EXPECT_LE(bottom.top, t.top + clip.bottom) << cyCaption << ": last row";
    EXPECT_GE(left.top + left.height, bottom.top) << cyCaption << ": left strip reaches the bottom strip";
    EXPECT_GE(right.top + right.height, bottom.top) << cyCaption << ": right strip reaches the bottom strip";
  }
}

TEST(StripLayout, StripsAndBackdropsAroundA600PixelTarget) {
  ASSERT_EQ(kCaptionHeight, 21);
  const LayoutTable layout = StripLayoutFor(kCaptionHeight);
  const Placement strips[4] = {{81, 181, 643, 41}, {81, 222, 21, 374},
                               {81, 596, 643, 27}, {698, 222, 26, 374}};
  const Placement backdrops[4] = {{93, 193, 611, 29}, {89, 223, 21, 373},
                                  {93, 597, 613, 15}, {698, 223, 8, 373}};
  for (int i = 0; i < 4; ++i) {
    const Placement strip = StripPlacement(i, kTarget600, layout[static_cast<std::size_t>(i)]);
    EXPECT_EQ(strip, strips[i]) << "strip " << i;
    EXPECT_EQ(BackdropPlacement(strip, kBackdropAdjust[static_cast<std::size_t>(i)]),
              backdrops[i])
        << "backdrop " << i;
  }
  EXPECT_EQ(StripBitmapSize(kCaptionStrip, 643, 41), (Placement{0, 0, 643, 42}));
  EXPECT_EQ(StripBitmapSize(kRightStrip, 25, 374), (Placement{0, 0, 26, 375}));
}

// Backdrops are opaque copies of the screen: one that reached past the side
// strips' glass would show as a dark block in the frame's soft shadow.
TEST(StripLayout, NoBackdropReachesPastTheSideGlass) {
  for (const int width : {120, 600, 1913}) {
    const ScreenRect target{100, 100, 100 + width, 500};
    const LayoutTable layout = StripLayoutFor(kCaptionHeight);
    Placement backdrops[4];
    for (int i = 0; i < 4; ++i)
      backdrops[i] = BackdropPlacement(StripPlacement(i, target, layout[static_cast<std::size_t>(i)]),
                                       kBackdropAdjust[static_cast<std::size_t>(i)]);
    const int glassLeft = backdrops[kLeftStrip].left;
    const int glassRight = backdrops[kRightStrip].left + backdrops[kRightStrip].width;
    for (const int i : {kCaptionStrip, kBottomStrip}) {
      EXPECT_GE(backdrops[i].left, glassLeft) << "backdrop " << i << ", width " << width;
      EXPECT_LE(backdrops[i].left + backdrops[i].width, glassRight) << "backdrop " << i << ", width " << width;
    }
  }
}

struct PixelCase {
  int x, y;          // in the strip bitmap
  int skinX, skinY;  // where in the skin it must come from
};

void ExpectComposed(int index, int w, int h, std::initializer_list<PixelCase> cases) {
  PixelImage skin = PositionImage(279, 245);
  const Placement size = StripBitmapSize(index, w, h);
  PixelImage bitmap(size.width, size.height, 0);
  ComposeStripTiles(index, bitmap.View(), w, h, skin.View());
  for (const PixelCase& c : cases) {
    EXPECT_EQ(bitmap.At(c.x, c.y), SourceOf(c.skinX, c.skinY))
        << "strip " << index << " pixel (" << c.x << ", " << c.y << ")";
  }
}

TEST(StripComposer, CaptionStripTiles) {
  ExpectComposed(kCaptionStrip, 643, 41,
                 {{0, 0, 0, 0},            // top-left corner
                  {20, 24, 20, 24},        // corner is 25 rows tall
                  {30, 0, 96, 0},          // top edge, second tile
                  {30, 30, 70, 70},        // fill
                  {5, 30, 5, 33},          // left end
                  {640, 30, 276, 28},      // right end from w - 32 = 611
                  {640, 5, 276, 5},        // top-right corner
                  {30, 41, 70, 81},        // the spare row is fill
                  {5, 41, 5, 44}});
}

TEST(StripComposer, SideAndBottomStripTiles) {
  ExpectComposed(kLeftStrip, 21, 374, {{10, 30, 10, 38}, {21, 30, 21, 38}});
  ExpectComposed(kRightStrip, 25, 374,
                 {{2, 30, 240, 38}, {10, 30, 264, 33}, {25, 30, 246, 38}});
  ExpectComposed(kBottomStrip, 643, 27,
                 {{5, 5, 5, 223}, {20, 5, 20, 223}, {100, 5, 56, 223},
                  {640, 5, 276, 223}, {100, 27, 32 + 16, 200 + 3}});
}

// Where a smaller skin has no source the copy yields transparent pixels.
TEST(StripComposer, SmallSkinYieldsTransparentPixels) {
  PixelImage skin = PositionImage(100, 100);
  PixelImage bitmap(643, 42, 0xFFFFFFFFu);
  ComposeStripTiles(kCaptionStrip, bitmap.View(), 643, 41, skin.View());
  EXPECT_EQ(bitmap.At(640, 30), 0u);        // CaptionRight lies at x 247..
  EXPECT_EQ(bitmap.At(30, 30), SourceOf(70, 70));
}

TEST(CaptionButtons, PlacesOfA600PixelTarget) {
  auto buttons = InitialCaptionButtons();
  PixelImage strip(643, 42, 0);
  PixelImage sprite = PositionImage(59, 100);
  DrawButtonSprites(strip.View(), buttons, {sprite.View(), sprite.View(), sprite.View()},
                    true);
  const CaptionButton& close = buttons[kCloseButton];
  EXPECT_EQ(close.StripLeft(), 557);
  EXPECT_EQ(close.StripLeft() + close.Width - 1, 615);
  EXPECT_EQ(close.Top, 13);
  EXPECT_EQ(close.Top + close.Height - 1, 37);
  EXPECT_EQ(buttons[kMinimiseButton].StripLeft(), 490);
  EXPECT_EQ(strip.At(559, 13), SourceOf(2, 0));  // 557 and 558 lie under the maximise button
  EXPECT_EQ(strip.At(615, 37), SourceOf(58, 24));
  EXPECT_EQ(strip.At(616, 13), 0u);
}

TEST(CaptionButtons, SpriteRowByStateAndActivity) {
  struct Case {
    int state;
    bool active;
    int row;
  };
  for (const Case c : {Case{0, true, 0}, Case{0, false, 3}, Case{1, true, 1},
                       Case{1, false, 1}, Case{2, false, 2}, Case{3, true, 3},
                       Case{7, true, 0}}) {
    EXPECT_EQ(ButtonSpriteRow(c.state, c.active), c.row)
        << "state " << c.state << " active " << c.active;
  }
}

TEST(CaptionButtons, DrawsEnabledButtonsAndGlowsTheFirstHotOne) {
  PixelImage sprites[3] = {PositionImage(59, 100), PositionImage(37, 100),
                           PositionImage(33, 100)};
  const std::array<PixelView, kButtonCount> views = {sprites[0].View(), sprites[1].View(),
                                          sprites[2].View()};
  struct Case {
    int states[3];
    bool enabled[3];
    int glowing;
  };
  const Case cases[] = {
      {{0, 0, 0}, {true, true, true}, -1},
      {{0, 1, 1}, {true, true, true}, 1},
      {{1, 1, 0}, {true, true, true}, 0},
      {{0, 1, 1}, {true, false, true}, 2},  // a disabled button neither draws nor glows
  };
  for (const Case& c : cases) {
    auto buttons = InitialCaptionButtons();
    for (int i = 0; i < 3; ++i) {
      buttons[static_cast<std::size_t>(i)].State = c.states[i];
      buttons[static_cast<std::size_t>(i)].Enabled = c.enabled[i];
    }
    PixelImage strip(643, 42, 7u);
    EXPECT_EQ(DrawButtonSprites(strip.View(), buttons, views, false), c.glowing);
    for (int i = 0; i < 3; ++i) {
      const CaptionButton& b = buttons[static_cast<std::size_t>(i)];
      const int row = ButtonSpriteRow(c.states[i], false);
      const std::uint32_t expected = c.enabled[i] ? SourceOf(3, row * 25 + 2) : 7u;
      EXPECT_EQ(strip.At(643 + b.Left + 3, b.Top + 2), expected) << "button " << i;
    }
  }
  auto buttons = InitialCaptionButtons();
  buttons[0].StripWidth = 643;
  EXPECT_EQ(GlowPlacement(buttons[0], 81, 181, 71, 37), (Placement{632, 189, 71, 37}));
}

TEST(CaptionButtons, AMaximisedWindowsButtonShowsTheRestoreFramesWhereTheSpriteHasThem) {
  struct Case {
    const char* what;
    int spriteRows;
    bool restores;
    int state;
    int frame;  // the sprite frame drawn
  };
  const Case cases[] = {{"maximise look", 200, false, kButtonHot, 1},
                        {"restore look", 200, true, kButtonHot, 5},
                        {"restore look, inactive", 200, true, kButtonNormal, 7},
                        {"a skin without restore frames keeps the maximise look", 100, true, kButtonHot, 1}};
  for (const Case& c : cases) {
    PixelImage sprites[3] = {PositionImage(59, 100), PositionImage(37, 100), PositionImage(33, c.spriteRows)};
    auto buttons = InitialCaptionButtons();
    buttons[kMaximiseButton].Restores = c.restores;
    buttons[kMaximiseButton].State = c.state;
    PixelImage strip(643, 42, 0);
    DrawButtonSprites(strip.View(), buttons, {sprites[0].View(), sprites[1].View(), sprites[2].View()}, false);
    const CaptionButton& b = buttons[kMaximiseButton];
    EXPECT_EQ(strip.At(b.StripLeft() + 3, b.Top + 2), SourceOf(3, c.frame * 25 + 2)) << c.what;
  }
}

TEST(CaptionTitle, FitsBeforeTheMinimiseButton) {
  // Ten pixels per character.
  const TextWidth measure = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
  const std::string fits43(43, 'a');  // 430 < 433
  const std::string long44(44, 'b');
  struct Case {
    int targetWidth;
    std::string text;
    std::string ellipsis;
    bool drawn;
    std::string shown;
  };
  const Case cases[] = {
      {600, fits43, "...", true, fits43},
      {600, long44, "...", true, std::string(40, 'b') + "..."},
      {600, long44, "\x85", true, std::string(42, 'b') + "\x85"},  // one narrow character keeps two more
      {200, "ab", "...", true, "ab"},                             // 20 < 33
      {200, "abcd", "...", true, "..."},                          // "a..." would need 40 + 57 < 90
      {200, "abcd", "\x85", true, "ab\x85"},
      {167, "", "...", false, ""},                                // nothing fits before 57
      {167, "W", "...", false, "..."},
  };
  for (const Case& c : cases) {
    const int stripWidth = c.targetWidth + 43;
    const int limit = kCaptionButtons[kMinimiseButton].left + stripWidth;
    const TitleFit fit = FitTitle(c.text, kTitleX, limit, measure, c.ellipsis);
    EXPECT_EQ(fit.drawn, c.drawn) << c.targetWidth << " '" << c.text << "'";
    EXPECT_EQ(fit.shown, c.shown) << c.targetWidth << " '" << c.text << "'";
    if (fit.drawn) {
      EXPECT_EQ(fit.width, static_cast<int>(fit.shown.size()) * 10);
    }
  }
  // The worked limits: 490 for a 600-pixel target (width below 433 fits),
  // 90 for 200 pixels (below 33), 57 for 167 pixels (nothing fits).
  EXPECT_EQ(kCaptionButtons[kMinimiseButton].left + 643, 490);
  const TextWidth exact = [](std::string_view s) { return s == "x" ? 432 : 433; };
  EXPECT_TRUE(FitTitle("x", kTitleX, 490, exact).drawn);
  EXPECT_FALSE(FitTitle("yy", kTitleX, 490, exact).drawn);
}

TEST(CaptionTitle, TheEllipsisIsOneCharacterWhereTheCodePageHasIt) {
  const struct {
    unsigned codePage;
    const char* ellipsis;
  } cases[] = {{1252, "\x85"}, {1250, "\x85"}, {1258, "\x85"}, {932, "..."}, {437, "..."}, {65001, "..."}};
  for (const auto& c : cases) EXPECT_EQ(EllipsisOf(c.codePage), c.ellipsis) << c.codePage;
}

TEST(CaptionTitle, GlowTilesAndCaps) {
  PixelImage glow = PositionImage(62, 20);
  PixelImage strip(643, 42, 0);
  DrawTitleGlow(strip.View(), glow.View(), 52, 17, 40);
  EXPECT_EQ(strip.At(53, 14), SourceOf(13, 0));   // left cap (40..54) over the first tile
  EXPECT_EQ(strip.At(60, 20), SourceOf(26, 6));   // middle tile at 52
  EXPECT_EQ(strip.At(80, 14), SourceOf(20, 0));   // middle tile at 78
  EXPECT_EQ(strip.At(90, 33), SourceOf(52, 19));  // right cap at 86
  EXPECT_EQ(strip.At(100, 14), 0u);               // past the right cap
  EXPECT_EQ(strip.At(60, 13), 0u);                // above y - 3

  PixelImage narrow(643, 42, 0);
  DrawTitleGlow(narrow.View(), glow.View(), 52, 17, 13);  // 13 pixels: no glow
  for (int x = 0; x < 643; ++x) ASSERT_EQ(narrow.At(x, 20), 0u);
}

TEST(CaptionTitle, TextPixelsOtherThanWhiteAreCopiedOpaque) {
  const std::uint32_t white = 0x00FFFFFFu;
  PixelImage text(643, 42, white);
  PixelImage strip(643, 42, 0x40102030u);
  const int x = 52, y = 17, tw = 30, th = 13;
  text.At(x, y) = 0x00000000u;                 // black
  text.At(x - 1, y - 1) = 0x00808080u;         // grey, first row and column scanned
  text.At(x + tw + 3, y + th + 3) = 0x00FFFFFEu;  // almost white, last ones scanned
  text.At(x + tw + 4, y) = 0;                  // just past the columns scanned
  text.At(x, y + th + 4) = 0;                  // just past the rows scanned
  text.At(x - 2, y) = 0;
  text.At(x + 5, y + 5) = 0x12FFFFFFu;         // white whatever its fourth byte
  CopyTextPixels(strip.View(), text.View(), x, y, tw, th);
  EXPECT_EQ(strip.At(x, y), 0xFF000000u);
  EXPECT_EQ(strip.At(x - 1, y - 1), 0xFF808080u);
  EXPECT_EQ(strip.At(x + tw + 3, y + th + 3), 0xFFFFFFFEu);
  EXPECT_EQ(strip.At(x + tw + 4, y), 0x40102030u);
  EXPECT_EQ(strip.At(x, y + th + 4), 0x40102030u);
  EXPECT_EQ(strip.At(x - 2, y), 0x40102030u);
  EXPECT_EQ(strip.At(x + 5, y + 5), 0x40102030u);
}

TEST(CaptionTitle, IconPixelsWhereImageAndWhiteDrawingAgree) {
  PixelImage image(32, 32, 0);
  PixelImage overWhite(32, 32, 0x00FFFFFFu);
  image.At(0, 0) = 0x00112233u;      // opaque colour: both agree
  overWhite.At(0, 0) = 0xAA112233u;  // the fourth byte is not compared
  image.At(1, 0) = 0x00FFFFFFu;      // an opaque white pixel stays white
  image.At(2, 0) = 0;                // transparent: black image, white drawing
  image.At(15, 15) = 0x00445566u;
  overWhite.At(15, 15) = 0x00445566u;
  image.At(16, 0) = 0x00778899u;     // outside the 16 x 16 icon
  overWhite.At(16, 0) = 0x00778899u;
  PixelImage strip(643, 42, 0x20202020u);
  CopyIconPixels(strip.View(), image.View(), overWhite.View());
  EXPECT_EQ(strip.At(31, 19), 0xFF112233u);
  EXPECT_EQ(strip.At(32, 19), 0xFFFFFFFFu);
  EXPECT_EQ(strip.At(33, 19), 0x20202020u);
  EXPECT_EQ(strip.At(46, 34), 0xFF445566u);
  EXPECT_EQ(strip.At(47, 19), 0x20202020u);

  PixelImage tiny(40, 25, 0x20202020u);  // a strip too small for the whole icon
  CopyIconPixels(tiny.View(), image.View(), overWhite.View());
  EXPECT_EQ(tiny.At(31, 19), 0xFF112233u);
}

}  // namespace
}  // namespace clarivex::glass
