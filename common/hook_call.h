// What the hook procedure does with one call. Pure: the hook library feeds
// it the call it sees, the tests feed it tables.
//
// On 64-bit Windows a hook library of one bitness cannot be loaded into a
// process of the other, so Windows calls the hook procedure for those
// threads out of context: in the thread that set the hook, with a window of
// another process in the record. Such a call must pass on at once (it
// would report from the wrong thread and set regions on the wrong
// process's window), and the program of the other bitness, whose library is
// loaded in context there, does the work.
#pragma once

#include <cstdint>

#include "common/event_mapping.h"
#include "common/protocol.h"

namespace clarivex {

// Whether the hook has anything to do with a message: a region request or
// a message the event table reports. Every sent message of the desktop is
// asked this, so it is one switch.
constexpr bool HookActsOn(unsigned message) {
  switch (message) {
    case WM_FRAME_REGION:
    case msg::kDestroy:
    case msg::kMove:
    case msg::kSize:
    case msg::kActivate:
    case msg::kSetText:
    case msg::kPaint:
    case msg::kShowWindow:
    case msg::kWindowPosChanged:
    case msg::kNcPaint:
      return true;
    default:
      return false;
  }
}

struct HookCallPlan {
  bool regionRequest = false;  // carry out the region request
  EventCode event = EV_NONE;   // report this (EV_NONE: nothing)
  bool PassesOn() const { return !regionRequest && event == EV_NONE; }
};

// The plan for one call. `inContext()` tells whether the current thread
// owns the record's window (in context the hook runs in the thread that
// handles the sent message; out of context in the thread that set it), and
// `windowPosFlags()` gives the flags of a WM_WINDOWPOSCHANGED record's
// WINDOWPOS. Each is asked only when the plan depends on it: a message the
// hook does not act on costs no lookup at all, and the WINDOWPOS of a call
// made out of context is never read.
template <class InContext, class WindowPosFlags>
HookCallPlan PlanHookCall(unsigned message, std::uintptr_t wParam, InContext&& inContext,
                          WindowPosFlags&& windowPosFlags) {
  HookCallPlan plan;
  if (!HookActsOn(message)) return plan;
  if (!inContext()) return plan;
  if (message == WM_FRAME_REGION) {
    plan.regionRequest = true;
    return plan;
  }
  const unsigned flags = message == msg::kWindowPosChanged ? windowPosFlags() : 0u;
  plan.event = MapMessageToEvent(message, wParam, flags);
  return plan;
}

}  // namespace clarivex
