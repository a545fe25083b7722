// Which skin set a density uses, and which folders hold sets.
#include <gtest/gtest.h>

#include "common/skin_sets.h"

namespace clarivex {
namespace {

TEST(SkinSets, FolderNamesGoBothWays) {
  for (const int dpi : kSkinDpis) {
    if (dpi == kBaseSkinDpi) {
      EXPECT_EQ(SkinSetFolderName(dpi), "");
    } else {
      EXPECT_EQ(SkinSetDpiOfFolder(SkinSetFolderName(dpi)), dpi) << dpi;
    }
  }
  struct Case {
    const char* name;
    int dpi;
  };
  const Case cases[] = {{"144DPI", 144}, {"120Dpi", 120}, {"96dpi", 0},  {"48dpi", 0},   {"dpi", 0},
                        {"0144dpi", 0},  {"14x4dpi", 0},  {"1440dpi", 0}, {"144dpix", 0}, {"Skin", 0}};
  for (const Case& c : cases) EXPECT_EQ(SkinSetDpiOfFolder(c.name), c.dpi) << c.name;
}

TEST(SkinSets, AFrameTakesTheNearestSetAtHand) {
  struct Case {
    int wanted;
    std::vector<int> available;
    int chosen;
  };
  const Case cases[] = {
      {96, {96, 120, 144, 192}, 96},
      {144, {96, 120, 144, 192}, 144},
      {150, {96, 120, 144, 192}, 144},
      {168, {96, 120, 144, 192}, 192},  // midway: the larger
      {108, {96, 120, 144, 192}, 120},  // midway again
      {240, {96, 120, 144, 192}, 192},
      {72, {96, 120}, 96},
      {144, {96, 120}, 120},            // the 144 set is missing
      {192, {}, 96},                    // the 96-dpi set is always there
  };
  for (const Case& c : cases) EXPECT_EQ(SkinDpiFor(c.wanted, c.available), c.chosen) << c.wanted;
}

}  // namespace
}  // namespace clarivex
