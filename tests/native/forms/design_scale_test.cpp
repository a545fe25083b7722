#include "forms/design_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace forms {
namespace {

constexpr int kDensities[] = {96, 120, 144, 192};

class DesignScaleAt : public ::testing::TestWithParam<int> {
 protected:
  DesignScale scale_{GetParam()};
};

std::string DpiName(const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; }

INSTANTIATE_TEST_SUITE_P(Densities, DesignScaleAt, ::testing::ValuesIn(kDensities), DpiName);

struct Expected {
  int dpi;
  int tahomaHeight;   // the forms' font, -11 at 96 dpi
  int timesHeight;    // the welcome greeting's, -19
  int editorWidth;    // the settings editor's client width, 813
  int bannerTop;      // the welcome picture's top, -5
};

// MulDiv's rounding: halves away from zero.
constexpr Expected kExpected[] = {
    {96, -11, -19, 813, -5},
    {120, -14, -24, 1016, -6},
    {144, -17, -29, 1220, -8},
    {192, -22, -38, 1626, -10},
};

TEST(DesignScale, ScalesFontHeightsAndLengthsAsMulDivRounds) {
  for (const Expected& e : kExpected) {
    const DesignScale scale(e.dpi);
    SCOPED_TRACE(e.dpi);
    EXPECT_EQ(scale.Pixels(-11), e.tahomaHeight);
    EXPECT_EQ(scale.Pixels(-19), e.timesHeight);
    EXPECT_EQ(scale.Pixels(813), e.editorWidth);
    EXPECT_EQ(scale.Pixels(-5), e.bannerTop);
  }
}

TEST(DesignScale, DensitiesBelowTheDesignedOneCountAsIt) {
  for (int dpi : {-144, 0, 1, 72, 95}) {
    const DesignScale scale(dpi);
    EXPECT_EQ(scale.Dpi(), kDesignDpi) << dpi;
    EXPECT_EQ(scale.Pixels(597), 597) << dpi;
  }
  EXPECT_TRUE(DesignScale(96).IsIdentity());
  EXPECT_FALSE(DesignScale(97).IsIdentity());
}

TEST(DesignScale, HugeCoordinatesDoNotOverflow) {
  const DesignScale scale(192);
  EXPECT_EQ(scale.Pixels(1'000'000'000), 2'000'000'000);
  EXPECT_EQ(scale.Pixels(-1'000'000'000), -2'000'000'000);
}

TEST_P(DesignScaleAt, At96EveryDesignValueIsItsOwnPixelsOtherwiseTheNearest) {
  const double factor = GetParam() / 96.0;
  for (int v = -700; v <= 700; ++v) {
    const int scaled = scale_.Pixels(v);
    if (GetParam() == 96) {
      ASSERT_EQ(scaled, v);
    }
    ASSERT_LE(std::abs(scaled - v * factor), 0.5) << v;
  }
}

TEST_P(DesignScaleAt, NeighboursNeitherOverlapNorOpenGaps) {
  // Every pair of spans on a stretch of a form: overlapping, touching and
  // apart in the design keep that relation, and none is lost to zero width.
  for (int a = -8; a < 48; ++a) {
    for (int aw = 1; aw <= 12; ++aw) {
      const int aLeft = scale_.Pixels(a);
      const int aRight = scale_.Pixels(a + aw);
      ASSERT_GT(aRight, aLeft) << a << "+" << aw;
      for (int b = a; b < 64; ++b) {
        const int bLeft = scale_.Pixels(b);
        ASSERT_EQ(bLeft < aRight, b < a + aw) << "overlap " << a << "+" << aw << " and " << b;
        ASSERT_EQ(bLeft == aRight, b == a + aw) << "touching " << a << "+" << aw << " and " << b;
      }
    }
  }
}

TEST_P(DesignScaleAt, WidthsStayWithinAPixelOfTheScaledSize) {
  const double factor = GetParam() / 96.0;
  for (int left = 0; left < 200; ++left) {
    for (int width : {1, 13, 21, 25, 73, 257}) {
      const ScaledRect r = scale_.ChildBounds({}, {left, left, width, width});
      ASSERT_LT(std::abs(r.width - width * factor), 1.0) << left << "+" << width;
      ASSERT_LT(std::abs(r.height - width * factor), 1.0) << left << "+" << width;
    }
  }
}

// The settings editor's group boxes and a few of their controls, and the
// controls beside the boxes.
struct Placed {
  const char* name;
  ScaledPoint parentOrigin;
  ScaledRect design;
};
constexpr ScaledPoint kForm{0, 0};
constexpr ScaledPoint kStyleBox{8, 216};
constexpr ScaledPoint kTitleBox{320, 216};
constexpr Placed kEditor[] = {
    {"GroupBox1", kForm, {8, 216, 289, 153}},         {"RadioButton1", kStyleBox, {16, 14, 225, 41}},
    {"RadioButton2", kStyleBox, {16, 61, 257, 25}},    {"CheckBox1", kStyleBox, {48, 92, 153, 25}},
    {"ComboBox1", kStyleBox, {144, 123, 73, 21}},      {"GroupBox2", kForm, {320, 216, 169, 137}},
    {"SpeedButton2", kTitleBox, {16, 64, 113, 25}},    {"CheckBox2", kTitleBox, {16, 104, 121, 25}},
    {"CheckBox3", kForm, {320, 362, 220, 25}},         {"BitBtn1", kForm, {40, 393, 73, 29}},
    {"BitBtn2", kForm, {136, 393, 73, 29}},            {"EdgeOfStyleBox", kStyleBox, {0, 0, 289, 153}},
};

TEST_P(DesignScaleAt, ChildrenLineUpInTheirFormsCoordinates) {
  for (const Placed& p : kEditor) {
    SCOPED_TRACE(p.name);
    const ScaledRect r = scale_.ChildBounds(p.parentOrigin, p.design);
    // Where the control lands on its form equals its scaled design edges on
    // the form, whichever box holds it.
    const int formLeft = scale_.Pixels(p.parentOrigin.x) + r.left;
    const int formTop = scale_.Pixels(p.parentOrigin.y) + r.top;
    EXPECT_EQ(formLeft, scale_.Pixels(p.parentOrigin.x + p.design.left));
    EXPECT_EQ(formTop, scale_.Pixels(p.parentOrigin.y + p.design.top));
    EXPECT_EQ(formLeft + r.width, scale_.Pixels(p.parentOrigin.x + p.design.left + p.design.width));
    EXPECT_EQ(formTop + r.height, scale_.Pixels(p.parentOrigin.y + p.design.top + p.design.height));
    if (GetParam() == 96) {
      EXPECT_EQ(r.left, p.design.left);
      EXPECT_EQ(r.top, p.design.top);
      EXPECT_EQ(r.width, p.design.width);
      EXPECT_EQ(r.height, p.design.height);
    }
  }
}

TEST_P(DesignScaleAt, ChildrenStayInsideTheirBoxUpToItsEdge) {
  const ScaledRect box = scale_.ChildBounds(kForm, {8, 216, 289, 153});
  for (const Placed& p : kEditor) {
    if (p.parentOrigin.x != kStyleBox.x || p.parentOrigin.y != kStyleBox.y) continue;
    SCOPED_TRACE(p.name);
    const ScaledRect r = scale_.ChildBounds(p.parentOrigin, p.design);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.left + r.width, box.width);
    EXPECT_LE(r.top + r.height, box.height);
  }
  // A child as large as its box fills it exactly.
  const ScaledRect whole = scale_.ChildBounds(kStyleBox, {0, 0, 289, 153});
  EXPECT_EQ(whole.width, box.width);
  EXPECT_EQ(whole.height, box.height);
}

}  // namespace
}  // namespace forms
