// The desktop's densities as the system tells them: the system's own dots
// per inch, each monitor's where the system has them (Windows 8.1 and
// later), and the system metrics at a density. Every newer call is looked up
// at run time: on a system without it the answer is the system-wide one, as
// Windows XP and 7 have it.
#pragma once

#include <vector>

#include "glass/window_dpi.h"

namespace clarivex {

// The system's dots per inch (LOGPIXELSY of the screen), read once.
int SystemDpi();

// Whether this process is told each monitor's density (it is per-monitor
// aware and the system knows them).
bool MonitorDensitiesKnown();

// Every monitor with its density (0 where the system cannot say).
std::vector<glass::MonitorDensity> MonitorDensities();

// The density a window at `window` is drawn at.
int DpiOfWindowAt(const glass::ScreenRect& window);

// GetSystemMetrics(index) at `dpi`: asked of the system where it can answer
// for any density, else scaled from the system's density.
int SystemMetricAtDpi(int index, int dpi);

}  // namespace clarivex
