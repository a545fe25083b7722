// What a window event that arrives late stands for. The hook posts a report
// of an event that may restack a frame when the control window did not take
// it within the send's bound; by the time it is handled
// the window may have changed again, so the event is taken from the window's
// state as it is then, and the reported code only says what kind of change
// it was. Pure: fed the state by the control window, tables by the tests.
#pragma once

#include "common/protocol.h"

namespace clarivex {

struct WindowStateNow {
  bool exists;
  bool visible;
  bool minimised;
  bool maximised;
  bool foreground;
};

constexpr long EventForLateReport(long reported, const WindowStateNow& now) {
  if (!now.exists) return EV_DESTROY;
  if (now.minimised) return EV_MINIMIZED;
  if (!now.visible) return EV_HIDE;
  switch (reported) {
    // Shown, hidden, sized or gone: the window is shown and in its normal
    // or maximised state now, which adopts it or brings its frame in step.
    case EV_SHOW:
    case EV_HIDE:
    case EV_DESTROY:
    case EV_RESTORED:
    case EV_MAXIMIZED:
    case EV_MINIMIZED:
      return now.maximised ? EV_MAXIMIZED : EV_RESTORED;
    case EV_ACTIVATED:
    case EV_DEACTIVATED:
      return now.foreground ? EV_ACTIVATED : EV_DEACTIVATED;
    default:
      // A title change reads the title as it is; the rest change nothing.
      return reported;
  }
}

}  // namespace clarivex
