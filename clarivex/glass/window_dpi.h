// Which density a frame is drawn at. Up to Windows 8 the whole desktop has
// one (the system's); from Windows 8.1 on each monitor may have its own, and
// a window counts as lying on the monitor that holds the most of it (the
// nearest one when it lies on none), as the system itself decides.
#pragma once

#include <vector>

#include "glass/strip_layout.h"

namespace clarivex::glass {

struct MonitorDensity {
  ScreenRect bounds;
  int dpi = 0;  // 0: the system could not say
};

// The index of the monitor (by its bounds) the window lies on most, or
// nearest to; -1 without monitors. The work-area rule for captions chooses
// by it too.
int MonitorHoldingMost(const ScreenRect& window, const std::vector<ScreenRect>& monitorBounds);
int MonitorOfWindow(const ScreenRect& window, const std::vector<MonitorDensity>& monitors);

// The dots per inch of a window: the system's, unless the system knows each
// monitor's own (perMonitor) and that of the window's monitor is known.
int WindowDpi(const ScreenRect& window, const std::vector<MonitorDensity>& monitors, int systemDpi,
              bool perMonitor);

// A system metric read at the system's density, at another density (for a
// system that cannot be asked for it there).
constexpr int MetricAtDpi(int value, int dpi, int systemDpi) {
  if (systemDpi <= 0 || dpi == systemDpi) return value;
  const long long product = static_cast<long long>(value) * dpi;
  return static_cast<int>((product + systemDpi / 2) / systemDpi);
}

}  // namespace clarivex::glass
