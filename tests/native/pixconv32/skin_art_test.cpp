// The shipped skin PNGs: the geometry the frames rely on, and that they are
// exactly what the generator paints (so the art can be changed in code).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "common/skin_sets.h"
#include "glass/frame_scale.h"
#include "pixconv32/core/zpng_operation.h"
#include "skin_pieces.h"

namespace {

// Each case names a file, gives its expected size and whether that size is exact or only a lower
// bound, and gives the generator call that must reproduce its pixels byte for byte.
struct SkinCase {
  const char* name;
  std::uint32_t width;   // exact, or the minimum where minimumOnly
  std::uint32_t height;
  bool minimumOnly;
  std::function<Image()> paint;
};

// In the base set, GlassForm, TextGlow and the two lighting images are held only to a minimum
// size, while the buttons and glows must match exactly.
const SkinCase kSkin[] = {
    {"GlassForm", 279, 245, true, [] { return make_glass_form(); }},
    {"CloseButton", 59, 100, false, [] { return make_button_sprite(ButtonKind::Close); }},
    {"MinButton", 37, 100, false, [] { return make_button_sprite(ButtonKind::Minimise); }},
    {"MaxButton", 33, 200, false, [] { return make_button_sprite(ButtonKind::Maximise); }},
    {"CloseButtonGlow", 71, 35, false, [] { return make_button_glow(ButtonKind::Close); }},
    {"MinButtonGlow", 49, 35, false, [] { return make_button_glow(ButtonKind::Minimise); }},
    {"MaxButtonGlow", 45, 35, false, [] { return make_button_glow(ButtonKind::Maximise); }},
    {"TextGlow", 62, 1, true, [] { return make_text_glow(); }},
    {"KeepOnTopButton", 37, 200, false, [] { return make_button_sprite(ButtonKind::KeepOnTop); }},
    {"RollUpButton", 37, 200, false, [] { return make_button_sprite(ButtonKind::RollUp); }},
    // A 1920 x 1200 screen reads lighting up to 21 * 96 + 7 by 13 * 96 + 7.
    {"Lighting_0", 2023, 1255, true, [] { return make_lighting(0); }},
    {"Lighting_1", 2023, 1255, true, [] { return make_lighting(1); }},
};

TEST(SkinArt, ShippedImagesHaveTheirGeometryAndMatchTheGenerator) {
  // One reader serves every case, and each case reads its own file into it before the fields are
  // checked.
  ZpngOperation op;
  for (const SkinCase& c : kSkin) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(CLARIVEX_SKIN_DIR) + "/" + c.name + ".png";
    ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok) << op.lastError;
    // Colour type 6 at bit depth 8 is 8-bit RGBA in PNG terms, four bytes per pixel, the layout
    // the byte comparison below assumes.
    EXPECT_EQ(op.colorType, 6);
    EXPECT_EQ(op.bitDepth, 8);
    if (c.minimumOnly) {
      EXPECT_GE(op.width, c.width);
      EXPECT_GE(op.height, c.height);
    } else {
      EXPECT_EQ(op.width, c.width);
      EXPECT_EQ(op.height, c.height);
    }
    // The painted size is asserted before the comparison, so a mismatch stops this case instead of
    // comparing buffers of different layouts.
    const Image painted = c.paint();
    ASSERT_EQ(static_cast<std::uint32_t>(painted.width), op.width);
    ASSERT_EQ(static_cast<std::uint32_t>(painted.height), op.height);
    const auto expected = to_rgba8(painted);
    // The size check comes first because std::equal reads expected.size() bytes from op.rows. A
    // difference means the files lag behind the generator and must be regenerated.
    EXPECT_TRUE(expected.size() == op.rows.size() &&
                std::equal(expected.begin(), expected.end(), op.rows.data()))
        << "skin/ is stale: run skingen skin";
  }
}

// Every other density's set: in its own subfolder, each image at the size
// the frames' geometry at that density cuts it by, and exactly what the
// generator paints for that density.
TEST(SkinArt, EachDensityHasItsOwnSetAtTheFramesSizes) {
  ZpngOperation op;
  // The base density is skipped because the first test checks its files in the top-level folder,
  // with some sizes only as minimums.
  for (const int dpi : clarivex::kSkinDpis) {
    if (dpi == clarivex::kBaseSkinDpi) continue;
    SCOPED_TRACE(dpi);
    // All expected sizes at this density come from the frames' own geometry, so changing the
    // geometry without regenerating the files fails here.
    const clarivex::glass::FrameGeometry g = clarivex::glass::FrameGeometryAt(dpi);
    const auto& buttons = g.buttons;
    const int rows = g.buttonFrameRows;
    // A glow extends its button by glowReachX on both sides and by glowReachY above and below one
    // frame row. The glow is therefore the button width plus 2 * glowReachX wide and rows + 2 *
    // glowReachY high.
    const int glowW = 2 * g.glowReachX, glowH = rows + 2 * g.glowReachY;
    using clarivex::glass::kCloseButton;
    using clarivex::glass::kKeepOnTopButton;
    using clarivex::glass::kRollUpButton;
    using clarivex::glass::kMaximiseButton;
    using clarivex::glass::kMinimiseButton;
    // Every size here is exact. Close and Min sprites stack 4 frame rows and Max, KeepOnTop and
    // RollUp stack 8; GlassForm takes the sheet size and TextGlow the title glow image size.
    const SkinCase set[] = {
        {"GlassForm", std::uint32_t(g.sheetWidth), std::uint32_t(g.sheetHeight), false, [dpi] { return make_glass_form(dpi); }},
        {"CloseButton", std::uint32_t(buttons[kCloseButton].width), std::uint32_t(4 * rows), false,
         [dpi] { return make_button_sprite(ButtonKind::Close, dpi); }},
        {"MinButton", std::uint32_t(buttons[kMinimiseButton].width), std::uint32_t(4 * rows), false,
         [dpi] { return make_button_sprite(ButtonKind::Minimise, dpi); }},
        {"MaxButton", std::uint32_t(buttons[kMaximiseButton].width), std::uint32_t(8 * rows), false,
         [dpi] { return make_button_sprite(ButtonKind::Maximise, dpi); }},
        {"CloseButtonGlow", std::uint32_t(buttons[kCloseButton].width + glowW), std::uint32_t(glowH), false,
         [dpi] { return make_button_glow(ButtonKind::Close, dpi); }},
        {"MinButtonGlow", std::uint32_t(buttons[kMinimiseButton].width + glowW), std::uint32_t(glowH), false,
         [dpi] { return make_button_glow(ButtonKind::Minimise, dpi); }},
        {"MaxButtonGlow", std::uint32_t(buttons[kMaximiseButton].width + glowW), std::uint32_t(glowH), false,
         [dpi] { return make_button_glow(ButtonKind::Maximise, dpi); }},
        {"TextGlow", std::uint32_t(g.titleGlow.imageWidth), std::uint32_t(g.titleGlow.imageHeight), false,
         [dpi] { return make_text_glow(dpi); }},
        {"KeepOnTopButton", std::uint32_t(buttons[kKeepOnTopButton].width), std::uint32_t(8 * rows), false,
         [dpi] { return make_button_sprite(ButtonKind::KeepOnTop, dpi); }},
        {"RollUpButton", std::uint32_t(buttons[kRollUpButton].width), std::uint32_t(8 * rows), false,
         [dpi] { return make_button_sprite(ButtonKind::RollUp, dpi); }},
    };
    for (const SkinCase& c : set) {
      SCOPED_TRACE(c.name);
      // Each density's files sit in their own subfolder, named by SkinSetFolderName, under the
      // skin directory.
      const std::string path =
          std::string(CLARIVEX_SKIN_DIR) + "/" + clarivex::SkinSetFolderName(dpi) + "/" + c.name + ".png";
      ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok) << op.lastError;
      EXPECT_EQ(op.width, c.width);
      EXPECT_EQ(op.height, c.height);
      const auto expected = to_rgba8(c.paint());
      EXPECT_TRUE(expected.size() == op.rows.size() && std::equal(expected.begin(), expected.end(), op.rows.data()))
          << "skin/ is stale: run skingen skin";
    }
  }
}

TEST(SkinArt, LightingIsOpaqueSoPremultiplyingKeepsIt) {
  ZpngOperation op;
  for (const char* name : {"Lighting_0", "Lighting_1"}) {
    const std::string path = std::string(CLARIVEX_SKIN_DIR) + "/" + name + ".png";
    ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok);
    std::size_t translucent = 0;
    // Starting at index 3 and stepping by 4 visits only the alpha byte of each RGBA pixel, and any
    // value other than 255 counts as translucent.
    for (std::size_t i = 3; i < op.rows.size(); i += 4) translucent += op.rows[i] != 255;
    EXPECT_EQ(translucent, 0u) << name;
  }
}

}  // namespace
