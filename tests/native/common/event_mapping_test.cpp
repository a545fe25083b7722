#include "common/event_mapping.h"

#include <gtest/gtest.h>

#include <array>

namespace clarivex {
namespace {

struct MappingCase {
  const char* what;
  unsigned message;
  std::uintptr_t wParam;
  unsigned posFlags;
  EventCode expected;
};

const MappingCase kMappingCases[] = {
    {"destroy", msg::kDestroy, 0, 0, EV_DESTROY},
    {"move", msg::kMove, 0, 0, EV_MOVE},
    {"size restored", msg::kSize, 0, 0, EV_RESTORED},
    {"size minimized", msg::kSize, 1, 0, EV_MINIMIZED},
    {"size maximized", msg::kSize, 2, 0, EV_MAXIMIZED},
    {"size maxshow", msg::kSize, 3, 0, EV_SIZE},
    {"size maxhide", msg::kSize, 4, 0, EV_SIZE},
    {"activate active", msg::kActivate, 1, 0, EV_ACTIVATED},
    {"activate click", msg::kActivate, 2, 0, EV_ACTIVATED},
    {"activate inactive", msg::kActivate, 0, 0, EV_DEACTIVATED},
    {"activate while minimised", msg::kActivate, 0x00010001, 0, EV_NONE},
    {"inactive while minimised", msg::kActivate, 0x00010000, 0, EV_NONE},
    {"settext", msg::kSetText, 0, 0, EV_SETTEXT},
    {"paint", msg::kPaint, 0, 0, EV_PAINT},
    {"showwindow 1", msg::kShowWindow, 1, 0, EV_SHOW},
    {"showwindow 0", msg::kShowWindow, 0, 0, EV_HIDE},
    {"showwindow 2", msg::kShowWindow, 2, 0, EV_HIDE},
    {"poschanged hide", msg::kWindowPosChanged, 0, msg::kSwpHideWindow, EV_HIDE},
    {"poschanged show", msg::kWindowPosChanged, 0, msg::kSwpShowWindow, EV_SHOW},
    {"poschanged both", msg::kWindowPosChanged, 0, msg::kSwpShowWindow | msg::kSwpHideWindow, EV_HIDE},
    {"poschanged plain", msg::kWindowPosChanged, 0, 0x0013, EV_POSCHANGED},
    {"ncpaint", msg::kNcPaint, 0, 0, EV_NCPAINT},
    {"region request", WM_FRAME_REGION, 0, 0, EV_NONE},
    {"unlisted (WM_SETFOCUS)", 0x0007, 0, 0, EV_NONE},
};

TEST(EventMapping, EveryRowOfTheTable) {
  for (const auto& c : kMappingCases) {
    EXPECT_EQ(MapMessageToEvent(c.message, c.wParam, c.posFlags), c.expected) << c.what;
  }
}

TEST(CaptionClip, MatchesTheWorkedExample) {
  // 200 x 100 window, SM_CYCAPTION 26, SM_CXEDGE 2.
  const RegionRect r = CaptionClipRect(200, 100, 26, 2);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right, 198);
  EXPECT_EQ(r.bottom, 99);
}

// The side and bottom cuts grow with the window's density; the caption's
// rows are the system's caption there.
TEST(CaptionClip, AtEachDensity) {
  struct Case {
    int dpi, cyCaption;
    RegionRect expected;
  };
  const Case cases[] = {{96, 19, {1, 23, 198, 99}},
                        {120, 23, {1, 27, 197, 99}},
                        {144, 28, {2, 32, 197, 98}},
                        {192, 37, {2, 41, 196, 98}}};
  for (const Case& c : cases) {
    const RegionRect r = CaptionClipRect(200, 100, c.cyCaption, 2, c.dpi);
    EXPECT_EQ((std::array<int, 4>{r.left, r.top, r.right, r.bottom}),
              (std::array<int, 4>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << c.dpi;
  }
}

}  // namespace
}  // namespace clarivex
