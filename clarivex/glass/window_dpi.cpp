/*
 * Finds the monitor a window lies on and the density to draw it at. MonitorHoldingMost picks the
 * monitor with the largest overlap, else the one at the smallest gap. MonitorOfWindow passes it
 * the density list's bounds so the indices match. WindowDpi falls back to the system density when
 * per-monitor is off, no monitor exists or its density is 0.
 */
#include "glass/window_dpi.h"

#include <algorithm>
#include <cstdint>

namespace clarivex::glass {

namespace {

std::int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b) {
  // Widened to 64 bits so large rectangles cannot overflow; a non-positive side means no overlap,
  // e.g. {0,0,100,100} and {50,50,200,200} give 50 x 50 = 2500.
  const std::int64_t w = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
  const std::int64_t h = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between the nearest points of two rectangles.
std::int64_t GapSquared(const ScreenRect& a, const ScreenRect& b) {
  // Zero when the spans overlap, else the gap on whichever side: a.right 100 and b.left 130 give
  // 30.
  const std::int64_t dx = std::max<std::int64_t>({0, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
  const std::int64_t dy = std::max<std::int64_t>({0, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

int MonitorHoldingMost(const ScreenRect& window, const std::vector<ScreenRect>& monitorBounds) {
  int best = -1;
  std::int64_t bestOverlap = 0;
  for (std::size_t i = 0; i < monitorBounds.size(); ++i) {
    const std::int64_t o = OverlapArea(window, monitorBounds[i]);
    // Strict, so ties keep the earlier monitor and a zero overlap never wins.
    if (o > bestOverlap) {
      bestOverlap = o;
      best = static_cast<int>(i);
    }
  }
  if (best >= 0) return best;
  std::int64_t bestGap = 0;
  for (std::size_t i = 0; i < monitorBounds.size(); ++i) {
    const std::int64_t gap = GapSquared(window, monitorBounds[i]);
    // The first monitor seeds the search; an empty list leaves -1.
    if (best < 0 || gap < bestGap) {
      bestGap = gap;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int MonitorOfWindow(const ScreenRect& window, const std::vector<MonitorDensity>& monitors) {
  std::vector<ScreenRect> bounds;
  bounds.reserve(monitors.size());
  for (const MonitorDensity& m : monitors) bounds.push_back(m.bounds);
  return MonitorHoldingMost(window, bounds);
}

int WindowDpi(const ScreenRect& window, const std::vector<MonitorDensity>& monitors, int systemDpi,
              bool perMonitor) {
  if (!perMonitor) return systemDpi;
  const int monitor = MonitorOfWindow(window, monitors);
  if (monitor < 0) return systemDpi;
  const int dpi = monitors[static_cast<std::size_t>(monitor)].dpi;
  return dpi > 0 ? dpi : systemDpi;
}

}  // namespace clarivex::glass
