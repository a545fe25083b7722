#include "glass/blur.h"

#include <gtest/gtest.h>

#include <vector>

#include "random_pixels.h"
#include "reference_blur.h"

namespace clarivex::glass {
namespace {

using testing::PixelImage;
using testing::RandomImage;
using testing::ReferenceBlurBlock;

// Four equal colour bytes over an alpha byte of 0.
constexpr std::uint32_t Grey(std::uint32_t byte) { return byte * 0x00010101u; }

TEST(PixelAverages, WorkedValues) {
  EXPECT_EQ(Half(Grey(255), Grey(1)), Grey(127));
  EXPECT_EQ(Half(0x00C86432u, 0x00C86432u), 0x00C86432u);
  EXPECT_EQ(Half(0x00C96533u, 0x00C96533u), 0x00C86432u);  // lowest bits cleared
  EXPECT_EQ(Lit(Grey(255), Grey(0)), Grey(190));
  EXPECT_EQ(Lit(Grey(0), Grey(255)), Grey(63));
  // The word-wide sums lose the carry out of the fourth byte.
  EXPECT_EQ(Half(0xFF000000u, 0xFF000000u), 0x7E000000u);
}

struct BlurCase {
  int width;
  int height;
  bool lit;
};

class FastBlurMatchesReference : public ::testing::TestWithParam<BlurCase> {};

TEST_P(FastBlurMatchesReference, OnRandomBlocks) {
  const BlurCase c = GetParam();
  PixelImage light = RandomImage(c.width + 20, c.height + 20, 99);
  const LightingSource lighting{light.View(), 7, 3};
  // Both instruction-set paths (AVX2 where the processor has it).
  for (const BlurPath path : {BlurPath::Sse2, BlurPath::Avx2}) {
    if (!BlurPathAvailable(path)) continue;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      PixelImage fast = RandomImage(c.width, c.height, seed);
      PixelImage plain = RandomImage(c.width, c.height, seed);
      BlurBlockWith(path, fast.View(), c.lit ? &lighting : nullptr);
      ReferenceBlurBlock(plain.View(), c.lit ? &lighting : nullptr);
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
          ASSERT_EQ(fast.At(x, y), plain.At(x, y))
              << "pixel (" << x << ", " << y << ") seed " << seed << " path " << static_cast<int>(path);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FastBlurMatchesReference,
    ::testing::Values(BlurCase{104, 104, false}, BlurCase{104, 104, true},
                      BlurCase{5, 4, false}, BlurCase{6, 5, true},
                      BlurCase{21, 9, false}, BlurCase{23, 30, false},
                      BlurCase{40, 12, true}, BlurCase{3, 3, true},
                      BlurCase{2, 2, true}, BlurCase{1, 7, false}),
    [](const ::testing::TestParamInfo<BlurCase>& param) {
      return std::to_string(param.param.width) + "x" +
             std::to_string(param.param.height) + (param.param.lit ? "Lit" : "");
    });

// A bottom-up buffer (negative stride) blurs like a top-down one.
TEST(BlurBlock, BottomUpRows) {
  PixelImage topDown = RandomImage(104, 104, 3);
  std::vector<std::uint32_t> storage(104 * 104);
  PixelView bottomUp{reinterpret_cast<std::uint8_t*>(storage.data() + 103 * 104), 104,
                     104, -104 * 4};
  for (int y = 0; y < 104; ++y) {
    for (int x = 0; x < 104; ++x) PixelAt(bottomUp, x, y) = topDown.At(x, y);
  }
  BlurBlock(topDown.View(), nullptr);
  BlurBlock(bottomUp, nullptr);
  for (int y = 0; y < 104; ++y) {
    for (int x = 0; x < 104; ++x) ASSERT_EQ(PixelAt(bottomUp, x, y), topDown.At(x, y));
  }
}

// A lighting image smaller than the area a block reads: the pixels it lacks
// count as black, exactly as if the image had been padded with black.
TEST(LightBlock, OutsideTheImageIsBlack) {
  struct Case {
    int imageWidth, imageHeight, originX, originY;
  };
  for (const Case c : {Case{50, 30, 20, 10}, Case{200, 200, 150, 180},
                       Case{10, 10, -5, -3}, Case{0, 0, 0, 0}}) {
    PixelImage small = RandomImage(c.imageWidth, c.imageHeight, 5);
    PixelImage padded(400, 400, 0);
    for (int y = 0; y < c.imageHeight; ++y) {
      for (int x = 0; x < c.imageWidth; ++x) padded.At(x + 100, y + 100) = small.At(x, y);
    }
    PixelImage fromSmall = RandomImage(104, 104, 8);
    PixelImage fromPadded = RandomImage(104, 104, 8);
    LightBlock(fromSmall.View(), LightingSource{small.View(), c.originX, c.originY});
    LightBlock(fromPadded.View(),
               LightingSource{padded.View(), c.originX + 100, c.originY + 100});
    for (int y = 0; y < 104; ++y) {
      for (int x = 0; x < 104; ++x) {
        ASSERT_EQ(fromSmall.At(x, y), fromPadded.At(x, y))
            << "image " << c.imageWidth << "x" << c.imageHeight << " at (" << x
            << ", " << y << ")";
      }
    }
  }
}

TEST(LightBlock, LightsOnlyRowsOneToHMinusTwoAndColumnsTwoToWMinusTwo) {
  PixelImage block(8, 6, Grey(200));
  PixelImage light(20, 20, Grey(255));
  LightBlock(block.View(), LightingSource{light.View(), 0, 0});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = y >= 1 && y <= 4 && x >= 2 && x <= 6;
      EXPECT_EQ(block.At(x, y), lit ? Lit(Grey(200), Grey(255)) : Grey(200))
          << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace clarivex::glass
