// A window event handled late stands for the window's state by then: a late
// report must never retire a frame whose window is back, nor adopt one that
// has gone away meanwhile.
#include "shell/late_event.h"

#include <gtest/gtest.h>

namespace clarivex {
namespace {

constexpr WindowStateNow kGone{false, false, false, false, false};
constexpr WindowStateNow kHidden{true, false, false, false, false};
constexpr WindowStateNow kMinimised{true, true, true, false, false};
constexpr WindowStateNow kNormal{true, true, false, false, false};
constexpr WindowStateNow kMaximised{true, true, false, true, false};
constexpr WindowStateNow kNormalInFront{true, true, false, false, true};

struct Case {
  long reported;
  WindowStateNow now;
  long expected;
  const char* what;
};

TEST(LateEventTest, StandsForTheStateOfTheWindowWhenHandled) {
  const Case cases[] = {
      {EV_SHOW, kGone, EV_DESTROY, "shown, then destroyed"},
      {EV_SHOW, kHidden, EV_HIDE, "shown, then hidden again"},
      {EV_RESTORED, kMinimised, EV_MINIMIZED, "restored, then minimised"},
      {EV_SHOW, kNormal, EV_RESTORED, "shown and still there: adopt"},
      {EV_MINIMIZED, kNormal, EV_RESTORED, "minimised, then restored: keep or adopt"},
      {EV_HIDE, kMaximised, EV_MAXIMIZED, "hidden, then shown maximised"},
      {EV_DESTROY, kNormal, EV_RESTORED, "a window of that handle is there and shown"},
      {EV_ACTIVATED, kNormal, EV_DEACTIVATED, "activated, then another took the focus"},
      {EV_DEACTIVATED, kNormalInFront, EV_ACTIVATED, "deactivated, then activated again"},
      {EV_SETTEXT, kNormal, EV_SETTEXT, "a title change reads the title as it is"},
      {EV_POSCHANGED, kMaximised, EV_POSCHANGED, "others pass unchanged"},
      {EV_SETTEXT, kMinimised, EV_MINIMIZED, "whatever came, a minimised window retires"},
  };
  for (const Case& c : cases) EXPECT_EQ(EventForLateReport(c.reported, c.now), c.expected) << c.what;
}

}  // namespace
}  // namespace clarivex
