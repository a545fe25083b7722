// The shipped skin PNGs: the geometry the frames rely on, and that they are
// exactly what the generator paints (so the art can be changed in code).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "pixconv32/core/zpng_operation.h"
#include "skin_pieces.h"

namespace {

struct SkinCase {
  const char* name;
  std::uint32_t width;   // exact, or the minimum where minimumOnly
  std::uint32_t height;
  bool minimumOnly;
  std::function<Image()> paint;
};

const SkinCase kSkin[] = {
    {"GlassForm", 279, 245, true, make_glass_form},
    {"CloseButton", 59, 100, false, [] { return make_button_sprite(ButtonKind::Close); }},
    {"MinButton", 37, 100, false, [] { return make_button_sprite(ButtonKind::Minimise); }},
    {"MaxButton", 33, 200, false, [] { return make_button_sprite(ButtonKind::Maximise); }},
    {"CloseButtonGlow", 71, 35, false, [] { return make_button_glow(ButtonKind::Close); }},
    {"MinButtonGlow", 49, 35, false, [] { return make_button_glow(ButtonKind::Minimise); }},
    {"MaxButtonGlow", 45, 35, false, [] { return make_button_glow(ButtonKind::Maximise); }},
    {"TextGlow", 62, 1, true, make_text_glow},
    // A 1920 x 1200 screen reads lighting up to 21 * 96 + 7 by 13 * 96 + 7.
    {"Lighting_0", 2023, 1255, true, [] { return make_lighting(0); }},
    {"Lighting_1", 2023, 1255, true, [] { return make_lighting(1); }},
};

TEST(SkinArt, ShippedImagesHaveTheirGeometryAndMatchTheGenerator) {
  ZpngOperation op;
  for (const SkinCase& c : kSkin) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(CLARIVEX_SKIN_DIR) + "/" + c.name + ".png";
    ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok) << op.lastError;
    EXPECT_EQ(op.colorType, 6);
    EXPECT_EQ(op.bitDepth, 8);
    if (c.minimumOnly) {
      EXPECT_GE(op.width, c.width);
      EXPECT_GE(op.height, c.height);
    } else {
      EXPECT_EQ(op.width, c.width);
      EXPECT_EQ(op.height, c.height);
    }
    const Image painted = c.paint();
    ASSERT_EQ(static_cast<std::uint32_t>(painted.width), op.width);
    ASSERT_EQ(static_cast<std::uint32_t>(painted.height), op.height);
    const auto expected = to_rgba8(painted);
    EXPECT_TRUE(expected.size() == op.rows.size() &&
                std::equal(expected.begin(), expected.end(), op.rows.data()))
        << "skin/ is stale: run skingen skin";
  }
}

TEST(SkinArt, LightingIsOpaqueSoPremultiplyingKeepsIt) {
  ZpngOperation op;
  for (const char* name : {"Lighting_0", "Lighting_1"}) {
    const std::string path = std::string(CLARIVEX_SKIN_DIR) + "/" + name + ".png";
    ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok);
    std::size_t translucent = 0;
    for (std::size_t i = 3; i < op.rows.size(); i += 4) translucent += op.rows[i] != 255;
    EXPECT_EQ(translucent, 0u) << name;
  }
}

}  // namespace
