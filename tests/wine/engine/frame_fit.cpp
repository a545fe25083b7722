/*
 * Works out where each strip of the target's frame and its caption clip belong, from the target's
 * current rectangle, the caption metrics and its monitor's work area. It then checks the session's
 * visible panels and the target's window region against those places. ExpectedStrip feeds both the
 * matching in StripsInPlace and the failure text of DescribeFrame.
 */
#include "frame_fit.h"

#include <sstream>

#include "common/event_mapping.h"
#include "glass/caption_placement.h"

namespace clarivex::testing {

namespace {

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

}  // namespace

glass::ScreenRect MonitorWorkArea(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // The nearest monitor is taken, so a window lying off every monitor still gets a work area.
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& w = info.rcWork;
  return glass::ScreenRect{w.left, w.top, w.right, w.bottom};
}

RECT ExpectedStrip(int index, HWND target) {
  const RECT t = WindowRect(target);
  const glass::ScreenRect rect{t.left, t.top, t.right, t.bottom};
  const int cyCaption = GetSystemMetrics(SM_CYCAPTION);
  const int cxEdge = GetSystemMetrics(SM_CXEDGE);
  const glass::LayoutTable table = glass::StripLayoutFor(glass::CaptionHeightOf(cyCaption, cxEdge));
  // The index goes into the layout table unchecked, so it must lie in 0 to kStripCount - 1.
  const auto& layout = table[static_cast<std::size_t>(index)];
  // Only the caption strip is placed against the work area and the clip height; the other strips
  // follow from the rectangle and their layout alone.
  const glass::Placement p =
      index == glass::kCaptionStrip
          ? glass::PlaceCaptionStrip(rect, layout, MonitorWorkArea(target), CaptionClipHeight(cyCaption, cxEdge)).strip
          : glass::StripPlacement(index, rect, layout);
  // The placement gives a width and height; for example, left 40 with width 400 gives right 440.
  return RECT{p.left, p.top, p.left + p.width, p.top + p.height};
}

std::vector<HWND> StripsInPlace(const ClarivexSession& session, HWND target) {
  std::vector<HWND> strips;
  const auto panels = session.VisiblePanels();
  for (int i = 0; i < glass::kStripCount; ++i) {
    const RECT expected = ExpectedStrip(i, target);
    for (HWND panel : panels) {
      if (SameRect(WindowRect(panel), expected)) {
        strips.push_back(panel);
        break;
      }
    }
    // Stopping at the first strip with no matching panel keeps the result a prefix in strip order,
    // so a size of kStripCount means every strip is in place.
    if (strips.size() != static_cast<std::size_t>(i + 1)) break;
  }
  return strips;
}

bool ClipFits(HWND target) {
  const auto box = WindowRegionBox(target);
  // A target with no window region never fits.
  if (!box) return false;
  const RECT t = WindowRect(target);
  const RegionRect clip = CaptionClipRect(t.right - t.left, t.bottom - t.top, GetSystemMetrics(SM_CYCAPTION),
                                          GetSystemMetrics(SM_CXEDGE));
  return SameRect(*box, RECT{clip.left, clip.top, clip.right, clip.bottom});
}

bool FrameFits(const ClarivexSession& session, HWND target) {
  // The clip is checked only once all strips match.
  return StripsInPlace(session, target).size() == glass::kStripCount && ClipFits(target);
}

std::string DescribeFrame(const ClarivexSession& session, HWND target) {
  std::ostringstream out;
  out << "\"" << WindowText(target) << "\" at " << WindowRect(target);
  if (const auto box = WindowRegionBox(target)) out << ", region " << *box;
  else out << ", no region";
  for (int i = 0; i < glass::kStripCount; ++i) out << "; strip " << i << " belongs at " << ExpectedStrip(i, target);
  out << "; panels at:";
  for (HWND panel : session.VisiblePanels()) out << " " << WindowRect(panel);
  return out.str();
}

}  // namespace clarivex::testing
