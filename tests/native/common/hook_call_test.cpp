#include "common/hook_call.h"

#include <gtest/gtest.h>

namespace clarivex {
namespace {

// Counts what a plan asked for: the common path must ask nothing, and a
// call out of context must not read the WINDOWPOS.
struct Lookups {
  bool inContext = true;
  unsigned posFlags = 0;
  int contextAsked = 0;
  int flagsAsked = 0;

  HookCallPlan Plan(unsigned message, std::uintptr_t wParam = 0) {
    return PlanHookCall(
        message, wParam,
        [this] {
          ++contextAsked;
          return inContext;
        },
        [this] {
          ++flagsAsked;
          return posFlags;
        });
  }
};

TEST(HookCall, MessagesTheHookDoesNotActOnAskNothing) {
  for (unsigned message : {0x0001u /* WM_CREATE */, 0x0007u /* WM_SETFOCUS */, 0x0046u /* WM_WINDOWPOSCHANGING */,
                           0x0084u /* WM_NCHITTEST */, 0x0200u /* WM_MOUSEMOVE */, WM_FRAME_EVENT}) {
    Lookups lookups;
    EXPECT_TRUE(lookups.Plan(message).PassesOn()) << message;
    EXPECT_EQ(lookups.contextAsked, 0) << message;
    EXPECT_EQ(lookups.flagsAsked, 0) << message;
  }
}

// Every message the hook acts on, in context and out of it.
struct ContextCase {
  const char* what;
  unsigned message;
  std::uintptr_t wParam;
  bool regionRequest;
  EventCode event;
};

const ContextCase kActedOn[] = {
    {"region request", WM_FRAME_REGION, 0, true, EV_NONE},
    {"destroy", msg::kDestroy, 0, false, EV_DESTROY},
    {"move", msg::kMove, 0, false, EV_MOVE},
    {"size maximised", msg::kSize, 2, false, EV_MAXIMIZED},
    {"activate", msg::kActivate, 1, false, EV_ACTIVATED},
    {"settext", msg::kSetText, 0, false, EV_SETTEXT},
    {"paint", msg::kPaint, 0, false, EV_PAINT},
    {"showwindow", msg::kShowWindow, 1, false, EV_SHOW},
    {"poschanged show", msg::kWindowPosChanged, 0, false, EV_SHOW},
    {"ncpaint", msg::kNcPaint, 0, false, EV_NCPAINT},
};

TEST(HookCall, InContextTheTableDecides) {
  for (const auto& c : kActedOn) {
    Lookups lookups;
    lookups.posFlags = msg::kSwpShowWindow;
    const HookCallPlan plan = lookups.Plan(c.message, c.wParam);
    EXPECT_EQ(plan.regionRequest, c.regionRequest) << c.what;
    EXPECT_EQ(plan.event, c.event) << c.what;
    EXPECT_EQ(lookups.contextAsked, 1) << c.what;
    // Only its own message's WINDOWPOS is read.
    EXPECT_EQ(lookups.flagsAsked, c.message == msg::kWindowPosChanged ? 1 : 0) << c.what;
  }
}

TEST(HookCall, OutOfContextEveryCallPassesOnUnread) {
  for (const auto& c : kActedOn) {
    Lookups lookups;
    lookups.inContext = false;
    lookups.posFlags = msg::kSwpShowWindow;
    EXPECT_TRUE(lookups.Plan(c.message, c.wParam).PassesOn()) << c.what;
    EXPECT_EQ(lookups.flagsAsked, 0) << c.what;
  }
}

TEST(HookCall, ActsOnExactlyTheMessagesTheTableReports) {
  // Any message the event table maps for some parameters is one the hook
  // must look at; none other.
  for (unsigned message = 0; message < 0x0800; ++message) {
    const bool mapped = MapMessageToEvent(message, 0, 0) != EV_NONE || MapMessageToEvent(message, 1, 0) != EV_NONE;
    EXPECT_EQ(HookActsOn(message), mapped || message == WM_FRAME_REGION) << message;
  }
}

}  // namespace
}  // namespace clarivex
