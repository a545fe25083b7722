// Which window messages the hook reports, and as what. Pure: the hook library
// feeds it the message it sees, the tests feed it tables.
#pragma once

#include <cstdint>

#include "common/dpi_scale.h"
#include "common/protocol.h"

namespace clarivex {

// The few message numbers and flags the mapping looks at, spelled out so that
// this header needs no <windows.h>.
namespace msg {
constexpr unsigned kDestroy = 0x0002;
constexpr unsigned kMove = 0x0003;
constexpr unsigned kSize = 0x0005;
constexpr unsigned kActivate = 0x0006;
constexpr unsigned kSetText = 0x000C;
constexpr unsigned kPaint = 0x000F;
constexpr unsigned kShowWindow = 0x0018;
constexpr unsigned kWindowPosChanged = 0x0047;
constexpr unsigned kNcPaint = 0x0085;
constexpr unsigned kSwpShowWindow = 0x0040;
constexpr unsigned kSwpHideWindow = 0x0080;
}  // namespace msg

// The event code for a message seen by the hook, or EV_NONE when nothing is
// to be sent. windowPosFlags is only read for WM_WINDOWPOSCHANGED (the flags
// of the WINDOWPOS that lParam points to).
constexpr EventCode MapMessageToEvent(unsigned message, std::uintptr_t wParam,
                                      unsigned windowPosFlags) {
  switch (message) {
    case msg::kDestroy: return EV_DESTROY;
    case msg::kMove: return EV_MOVE;
    case msg::kSize:
      switch (wParam) {
        case 0: return EV_RESTORED;   // SIZE_RESTORED
        case 1: return EV_MINIMIZED;  // SIZE_MINIMIZED
        case 2: return EV_MAXIMIZED;  // SIZE_MAXIMIZED
        default: return EV_SIZE;
      }
    case msg::kActivate:
      // The whole value is compared: a set high word (activated while
      // minimised) is not reported at all.
      if (wParam == 1 || wParam == 2) return EV_ACTIVATED;
      if (wParam == 0) return EV_DEACTIVATED;
      return EV_NONE;
    case msg::kSetText: return EV_SETTEXT;
    case msg::kPaint: return EV_PAINT;
    case msg::kShowWindow: return wParam == 1 ? EV_SHOW : EV_HIDE;
    case msg::kWindowPosChanged:
      if (windowPosFlags & msg::kSwpHideWindow) return EV_HIDE;
      if (windowPosFlags & msg::kSwpShowWindow) return EV_SHOW;
      return EV_POSCHANGED;
    case msg::kNcPaint: return EV_NCPAINT;
    default: return EV_NONE;
  }
}

// Whether the main program may restack the window's frame on the display
// for the event (adopt, activate, show, maximise, restore, retire), rather
// than only follow its place or redraw its title. Such reports are few (a
// click, a show) and wait until the frame has been restacked; the others
// never wait.
constexpr bool MayRestackFrame(EventCode event) {
  switch (event) {
    case EV_NONE:
    case EV_MOVE:
    case EV_SIZE:
    case EV_SETTEXT:
    case EV_PAINT:
    case EV_NCPAINT:
    case EV_POSCHANGED:
      return false;
    default:
      return true;
  }
}

// The clip rectangle (window coordinates, right and bottom exclusive as
// CreateRectRgn takes them) that hides a window's native caption: column 0,
// the two right columns, the bottom row and the top C rows are cut away, at
// 96 dpi; at the window's density `dpi` the cut columns and row grow as the
// frame does.
struct RegionRect {
  int left, top, right, bottom;
};

constexpr int CaptionClipHeight(int cyCaption, int cxEdge) { return cyCaption + cxEdge + 2; }

constexpr RegionRect CaptionClipRect(int width, int height, int cyCaption, int cxEdge, int dpi = kBaseDpi) {
  return RegionRect{ScaledBy(1, dpi), CaptionClipHeight(cyCaption, cxEdge), width - ScaledBy(2, dpi),
                    height - ScaledBy(1, dpi)};
}

}  // namespace clarivex
