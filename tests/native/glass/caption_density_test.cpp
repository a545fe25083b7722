// A caption pinned into the work area at another density: that density's
// glass edges lie against the work area's top and sides; at 96 dpi the
// place is exactly the 96-dpi rule's.
#include "glass/caption_placement.h"
#include "glass/frame_scale.h"

#include <gtest/gtest.h>

namespace clarivex::glass {
namespace {

CaptionGlassInsets GlassOf(const FrameGeometry& g) { return {g.glassTop, g.glassLeft, g.shadowRight}; }

constexpr ScreenRect kWork{0, 0, 1024, 738};        // task bar at the bottom
constexpr ScreenRect kWorkBelowBar{0, 30, 1024, 768};  // task bar at the top

TEST(CaptionDensity, At96DpiThePlaceIsTheRulesOwn) {
  const FrameGeometry g = FrameGeometryAt(96);
  const std::array<int, 4> q = g.StripLayout(21)[kCaptionStrip];
  const ScreenRect targets[] = {{300, 250, 900, 650}, {300, 6, 900, 400}, {-4, -3, 1028, 742}, {-50, 0, 900, 400}};
  for (const ScreenRect& t : targets) {
    for (const ScreenRect& work : {kWork, kWorkBelowBar, ScreenRect{}}) {
      const CaptionPlace want = PlaceCaptionStrip(t, q, work, 22);
      const CaptionPlace got = PlaceCaptionStrip(t, q, work, 22, GlassOf(g));
      EXPECT_TRUE(got.strip == want.strip && got.pinned == want.pinned && got.clearFromRow == want.clearFromRow)
          << t.left << "," << t.top << " in a work area from row " << work.top;
    }
  }
}

TEST(CaptionDensity, At144DpiTheGlassMeetsTheWorkAreasEdges) {
  const FrameGeometry g = FrameGeometryAt(144);
  const int c = 31, clip = 32;  // the caption plus edge plus one, and the clipped rows
  const std::array<int, 4> q = g.StripLayout(c)[kCaptionStrip];
  struct Case {
    const char* what;
    ScreenRect target, work;
    Placement strip;
    bool pinned;
    int clearFromRow;
  };
  const Case cases[] = {
      {"ordinary window", {300, 250, 900, 650}, kWork, {271, 220, 665, 62}, false, 62},
      {"glass just at the top edge", {300, 12, 900, 400}, kWork, {271, -18, 665, 62}, false, 62},
      {"one row higher", {300, 11, 900, 400}, kWork, {271, -18, 665, 62}, true, 61},
      {"maximised", {-5, -5, 1029, 743}, kWork, {-12, -18, 1024 + 12 + 27, 62}, true, 45},
      {"maximised below a task bar at the top", {-5, 25, 1029, 773}, kWorkBelowBar, {-12, 12, 1063, 62}, true, 45},
  };
  for (const Case& k : cases) {
    const CaptionPlace place = PlaceCaptionStrip(k.target, q, k.work, clip, GlassOf(g));
    EXPECT_TRUE(place.strip == k.strip) << k.what << ": " << place.strip.left << ", " << place.strip.top << ", "
                                        << place.strip.width << " x " << place.strip.height;
    EXPECT_EQ(place.pinned, k.pinned) << k.what;
    EXPECT_EQ(place.clearFromRow, k.clearFromRow) << k.what;
    if (place.pinned) {
      EXPECT_EQ(place.strip.top + g.glassTop, k.work.top) << k.what;
      const ButtonGeometry& close = g.buttons[kCloseButton];
      EXPECT_LE(place.strip.left + place.strip.width + close.left + close.width, k.work.right) << k.what;
    }
  }
}

}  // namespace
}  // namespace clarivex::glass
