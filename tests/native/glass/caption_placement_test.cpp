#include "glass/caption_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pixel_image.h"

namespace clarivex::glass {

void PrintTo(const Placement& p, std::ostream* out) {
  *out << "(" << p.left << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}

namespace {

using testing::PixelImage;

constexpr int kCaption = 21;     // caption height: 18 + 2 + 1
constexpr int kClip = 22;        // rows the target's region cuts away: 18 + 2 + 2
const std::array<int, 4> kQuad = StripLayoutFor(kCaption)[kCaptionStrip];

constexpr ScreenRect kLeftScreen{0, 0, 1024, 768};
constexpr ScreenRect kLeftWork{0, 0, 1024, 738};  // task bar at the bottom
constexpr ScreenRect kRightScreen{1024, 0, 2048, 768};
constexpr ScreenRect kRightWork{1024, 30, 2048, 768};  // task bar at the top

TEST(CaptionPlacement, StripStaysInTheWorkArea) {
  struct Case {
    const char* what;
    ScreenRect target, work;
    Placement strip;
    bool pinned;
    int clearFromRow;
  };
  const Case cases[] = {
      {"ordinary window", {300, 250, 900, 650}, kLeftWork, {281, 231, 643, 41}, false, 41},
      {"glass just at the top edge", {300, 7, 900, 400}, kLeftWork, {281, -12, 643, 41}, false, 41},
      {"one row higher", {300, 6, 900, 400}, kLeftWork, {281, -12, 643, 41}, true, 40},
      {"window at the very top", {300, 0, 900, 400}, kLeftWork, {281, -12, 643, 41}, true, 34},
      {"window partly above the screen", {300, -100, 900, 400}, kLeftWork, {281, -12, 643, 0 + 41}, true, 0},
      {"maximised", {-4, -3, 1028, 742}, kLeftWork, {-kCaptionGlassLeft, -12, 1024 + kCaptionGlassLeft + kCaptionGlassRight, 41},
       true, 31},
      {"maximised below a task bar at the top", {1020, 26, 2052, 772}, kRightWork,
       {1024 - kCaptionGlassLeft, 30 - 12, 1024 + kCaptionGlassLeft + kCaptionGlassRight, 41}, true, 30},
      {"a wide window off the left edge keeps its width", {-50, 0, 900, 400}, kLeftWork, {-69, -12, 993, 41}, true,
       34},
      {"no work area known", {-4, -3, 1028, 742}, ScreenRect{}, {-23, -22, 1075, 41}, false, 41},
  };
  for (const Case& c : cases) {
    const CaptionPlace place = PlaceCaptionStrip(c.target, kQuad, c.work, kClip);
    EXPECT_EQ(place.strip, c.strip) << c.what;
    EXPECT_EQ(place.pinned, c.pinned) << c.what;
    EXPECT_EQ(place.clearFromRow, c.clearFromRow) << c.what;
    if (place.pinned) {
      EXPECT_GE(place.strip.top + kCaptionGlassTop, c.work.top) << c.what << ": glass above the work area";
      const ButtonGeometry& close = kCaptionButtons[kCloseButton];
      const int closeRight = place.strip.left + place.strip.width + close.left + close.width;
      if (c.target.right >= c.work.right) {
        EXPECT_LE(closeRight, c.work.right) << c.what << ": close button off";
      }
    }
  }
}

TEST(CaptionPlacement, WorkAreaOfTheMonitorHoldingMostOfTheTarget) {
  const std::vector<Monitor> monitors = {{kLeftScreen, kLeftWork}, {kRightScreen, kRightWork}};
  struct Case {
    const char* what;
    ScreenRect target;
    ScreenRect work;
  };
  const Case cases[] = {
      {"inside the left one", {100, 100, 500, 400}, kLeftWork},
      {"mostly on the right one", {900, 100, 1500, 400}, kRightWork},
      {"maximised on the right one", {1020, 26, 2052, 772}, kRightWork},
      {"off every screen, nearest the right one", {2300, 100, 2500, 300}, kRightWork},
      {"off every screen, above the left one", {100, -500, 300, -300}, kLeftWork},
  };
  for (const Case& c : cases) {
    const ScreenRect got = WorkAreaFor(c.target, monitors);
    EXPECT_TRUE(got == c.work) << c.what << ": got (" << got.left << ", " << got.top << ", " << got.right << ", "
                               << got.bottom << ")";
  }
  const ScreenRect none = WorkAreaFor({0, 0, 10, 10}, {});
  EXPECT_EQ(none.right - none.left, 0);
}

// Several monitors: a window's caption is kept in the work area of the
// monitor that holds most of it, wherever that monitor lies (left of or
// above the primary one at negative coordinates, with a band reserved at
// its top), and a window spanning two monitors goes by the larger part.
TEST(CaptionPlacement, EachWindowKeepsItsCaptionInItsOwnMonitorsWorkArea) {
  struct Layout {
    const char* what;
    std::vector<Monitor> monitors;
  };
  const Layout layouts[] = {
      {"a 1280 x 1024 monitor left of the primary, task bar at its bottom",
       {{{0, 0, 1024, 768}, {0, 0, 1024, 738}}, {{-1280, 0, 0, 1024}, {-1280, 0, 0, 994}}}},
      {"a monitor above the primary with a band reserved at its top",
       {{{0, 0, 1600, 900}, {0, 0, 1600, 870}}, {{-160, -1080, 1760, 0}, {-160, -1040, 1760, 0}}}},
      {"a band at the top of the right monitor only",
       {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}, {{1920, 120, 3200, 1144}, {1920, 150, 3200, 1144}}}},
  };
  for (const Layout& layout : layouts) {
    for (std::size_t m = 0; m < layout.monitors.size(); ++m) {
      const Monitor& own = layout.monitors[m];
      const ScreenRect& w = own.workArea;
      const std::string where = std::string(layout.what) + ", monitor " + std::to_string(m);
      // Maximised: four pixels of border past the work area on every side.
      const ScreenRect maximised{w.left - 4, w.top - 4, w.right + 4, w.bottom + 4};
      ASSERT_TRUE(WorkAreaFor(maximised, layout.monitors) == w) << where;
      const CaptionPlace place = PlaceCaptionStrip(maximised, kQuad, WorkAreaFor(maximised, layout.monitors), kClip);
      EXPECT_TRUE(place.pinned) << where;
      EXPECT_EQ(place.strip.top + kCaptionGlassTop, w.top) << where << ": the glass starts at the work area's top";
      EXPECT_EQ(place.strip.left + kCaptionGlassLeft, w.left) << where;
      EXPECT_EQ(place.strip.left + place.strip.width - kCaptionGlassRight, w.right) << where;

      // Reaching past the monitor's right edge (onto the neighbour where
      // there is one), mostly on this monitor, its top against the work
      // area's top: pinned there, and not narrowed.
      const int width = w.right - w.left;
      const ScreenRect spanning{w.left + width / 2, w.top, w.left + width / 2 + width * 3 / 4, w.top + 300};
      ASSERT_TRUE(WorkAreaFor(spanning, layout.monitors) == w) << where << ", spanning";
      const CaptionPlace spanned = PlaceCaptionStrip(spanning, kQuad, w, kClip);
      Placement usual = StripPlacement(kCaptionStrip, spanning, kQuad);
      usual.top = w.top - kCaptionGlassTop;
      EXPECT_TRUE(spanned.pinned) << where << ", spanning";
      EXPECT_EQ(spanned.strip, usual) << where << ", spanning";
    }
  }
}

TEST(CaptionPlacement, APinnedStripShowsOnlyItsButtonsOverTheTarget) {
  constexpr int kWidth = 700;
  PixelImage strip(kWidth, 42, 0xff808080u);
  std::array<CaptionButton, kButtonCount> buttons = InitialCaptionButtons();
  buttons[kMinimiseButton].Enabled = false;
  const int from = 30;
  ClearBelowButtons(strip.View(), from, buttons);
  const ButtonGeometry& close = kCaptionButtons[kCloseButton];
  const ButtonGeometry& min = kCaptionButtons[kMinimiseButton];
  EXPECT_EQ(strip.At(100, from - 1), 0xff808080u) << "above the row: untouched";
  EXPECT_EQ(strip.At(100, from), 0u) << "title area over the target: cleared";
  EXPECT_EQ(strip.At(kWidth + close.left, from), 0xff808080u) << "close button kept";
  EXPECT_EQ(strip.At(kWidth + close.left + close.width - 1, close.top + close.height - 1), 0xff808080u);
  EXPECT_EQ(strip.At(kWidth + close.left + close.width, from), 0u) << "right of the close button";
  EXPECT_EQ(strip.At(kWidth + close.left - 1, from), 0xff808080u) << "the maximise button, next to it";
  EXPECT_EQ(strip.At(kWidth + min.left + 2, from), 0u) << "a disabled button is not kept";
  EXPECT_EQ(strip.At(kWidth + close.left, close.top + close.height), 0u) << "below the buttons";
}

}  // namespace
}  // namespace clarivex::glass
