// Which density a window's frame is drawn at, over layouts of monitors:
// side by side, stacked, left of and above the primary (negative
// coordinates), at mixed scales, and windows across their seams.
#include <gtest/gtest.h>

#include <vector>

#include "glass/window_dpi.h"

namespace clarivex::glass {
namespace {

// The primary at 100 %, a 150 % monitor left of it, a 200 % one above it
// and a 125 % one right of it whose density the system could not tell.
const std::vector<MonitorDensity> kMixed = {
    {{0, 0, 1920, 1080}, 96},
    {{-2560, -360, 0, 1080}, 144},
    {{0, -2160, 3840, 0}, 192},
    {{1920, 0, 3200, 1024}, 0},
};

TEST(WindowDpi, TheMonitorHoldingTheMostOfTheWindowDecides) {
  struct Case {
    const char* what;
    ScreenRect window;
    int dpi;
  };
  const Case cases[] = {
      {"on the primary", {100, 100, 700, 500}, 96},
      {"wholly on the left monitor", {-1500, -200, -900, 300}, 144},
      {"across the seam, mostly left", {-500, 100, 100, 500}, 144},
      {"across the seam, mostly primary", {-100, 100, 500, 500}, 96},
      {"across the seam, an even split goes to the first", {-300, 100, 300, 500}, 96},
      {"above, at negative y", {200, -900, 900, -300}, 192},
      {"mostly above the primary's top edge", {200, -400, 900, 100}, 192},
      {"a monitor of unknown density: the system's", {2000, 100, 2600, 500}, 120},
      {"off every monitor: the nearest (far left)", {-4000, 0, -3000, 400}, 144},
      {"off every monitor: the nearest (below the primary)", {300, 1200, 700, 1400}, 96},
      {"a window of no size on the upper monitor", {500, -500, 500, -500}, 192},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowDpi(c.window, kMixed, 120, true), c.dpi) << c.what;
}

TEST(WindowDpi, WithoutPerMonitorDensitiesTheSystemsHolds) {
  EXPECT_EQ(WindowDpi({-1500, -200, -900, 300}, kMixed, 120, false), 120);
  EXPECT_EQ(WindowDpi({100, 100, 700, 500}, {}, 144, true), 144);
  EXPECT_EQ(MonitorOfWindow({0, 0, 10, 10}, {}), -1);
}

TEST(WindowDpi, MetricsAtAnotherDensity) {
  struct Case {
    int value, dpi, systemDpi, expected;
  };
  const Case cases[] = {{19, 96, 96, 19},  {19, 144, 96, 29}, {28, 96, 144, 19},
                        {2, 192, 96, 4},   {18, 120, 96, 23}, {19, 144, 0, 19}};
  for (const Case& c : cases) EXPECT_EQ(MetricAtDpi(c.value, c.dpi, c.systemDpi), c.expected) << c.value << " at " << c.dpi;
}

}  // namespace
}  // namespace clarivex::glass
