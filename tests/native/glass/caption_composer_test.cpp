#include "glass/caption_composer.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_caption_text.h"
#include "glass/strip_composer.h"
#include "glass/strip_layout.h"

namespace clarivex::glass {
namespace {

using testing::FakeCaptionText;
using testing::PixelImage;
using testing::PositionImage;
using testing::SourceOf;

class CaptionComposerTest : public ::testing::Test {
 protected:
  // Composes the caption strip of a target `targetWidth` pixels wide.
  CaptionComposition Compose(int targetWidth, std::string_view title) {
    const int w = targetWidth + 43;
    bitmap = PixelImage(w, 42, 0);
    const CaptionSkin skin{glassForm.View(), {sprite.View(), sprite.View(), sprite.View()},
                           glow.View()};
    return ComposeCaptionStrip(bitmap.View(), w, 41, skin, buttons, true, title, text);
  }

  PixelImage glassForm = PositionImage(279, 245);
  PixelImage sprite = PositionImage(59, 100);
  PixelImage glow = PositionImage(62, 20);
  std::array<CaptionButton, kButtonCount> buttons = InitialCaptionButtons();
  FakeCaptionText text;
  PixelImage bitmap;
};

TEST_F(CaptionComposerTest, TitleOverGlowBetweenIconAndButtons) {
  buttons[kMaximiseButton].State = kButtonHot;
  const CaptionComposition result = Compose(600, "Notes");
  EXPECT_EQ(result.glowingButton, kMaximiseButton);
  ASSERT_TRUE(result.title.drawn);
  EXPECT_EQ(result.title.width, 35);
  EXPECT_EQ(text.rendered, "Notes");

  EXPECT_EQ(bitmap.At(52, 19), 0xFF000000u);  // text, opaque
  EXPECT_EQ(bitmap.At(57, 19), 0xFF808080u);  // its grey edge, opaque too
  EXPECT_EQ(bitmap.At(52, 17), SourceOf(12, 3));  // white of the text: left glow cap
  EXPECT_EQ(bitmap.At(70, 30), SourceOf(18 + 5, 16));  // middle glow tile at 65
  EXPECT_EQ(bitmap.At(600, 20), SourceOf(43, 7));  // close button, normal frame
  EXPECT_EQ(bitmap.At(530, 20), SourceOf(4, 25 + 7));  // hot maximise, frame 1
  EXPECT_EQ(bitmap.At(5, 30), SourceOf(5, 33));  // skin where nothing else is drawn
}

TEST_F(CaptionComposerTest, LongTitleIsShortenedBeforeTheMinimiseButton) {
  const std::string title(80, 'x');  // 560 pixels; below 433 fit
  const CaptionComposition result = Compose(600, title);
  ASSERT_TRUE(result.title.drawn);
  EXPECT_EQ(text.rendered, std::string(58, 'x') + "...");  // 61 * 7 = 427
  EXPECT_EQ(bitmap.At(52 + 60 * 7, 19), 0xFF000000u);  // the last dot
  for (int x = 490; x < 643; ++x) ASSERT_NE(bitmap.At(x, 19), 0xFF000000u) << x;
}

// With both extra buttons shown the title ends before the leftmost one, and
// a button that is on draws from its second look.
TEST_F(CaptionComposerTest, ExtraButtonsTakeTheTitlesRoom) {
  PixelImage extraSprite = PositionImage(37, 200);
  PlaceExtraButtons(buttons, kGeometry96, /*keepOnTop=*/true, /*rollUp=*/true);
  buttons[kKeepOnTopButton].On = true;
  const int w = 643;
  bitmap = PixelImage(w, 42, 0);
  const CaptionSkin skin{glassForm.View(),
                         {sprite.View(), sprite.View(), sprite.View(), extraSprite.View(), extraSprite.View()},
                         glow.View()};
  const std::string title(80, 'x');
  const CaptionComposition result = ComposeCaptionStrip(bitmap.View(), w, 41, skin, buttons, true, title, text);
  ASSERT_TRUE(result.title.drawn);
  // The keep-on-top button starts at 643 - 225 = 418: below 418 - 52 - 5 fit.
  EXPECT_EQ(text.rendered, std::string(48, 'x') + "...");  // 51 * 7 = 357
  EXPECT_EQ(bitmap.At(418 + 4, 13 + 7), SourceOf(4, 4 * 25 + 7));  // keep on top, on: frame 4
  EXPECT_EQ(bitmap.At(454 + 4, 13 + 7), SourceOf(4, 7));          // roll up, off: frame 0
  for (int x = 418; x < w; ++x) ASSERT_NE(bitmap.At(x, 19), 0xFF000000u) << x;
}

TEST_F(CaptionComposerTest, NarrowTargetShowsNoTitle) {
  const CaptionComposition result = Compose(167, "A");
  EXPECT_FALSE(result.title.drawn);
  EXPECT_EQ(text.renders, 0);
  for (int x = 40; x < 70; ++x) ASSERT_NE(bitmap.At(x, 19) >> 24, 0xFFu) << x;
}

}  // namespace
}  // namespace clarivex::glass
