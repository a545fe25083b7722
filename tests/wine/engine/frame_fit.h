// Where each window of a frame of the running program belongs around its
// target, by the caption metrics and the work area of the target's monitor
// as they are now, and whether it is there.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "clarivex_session.h"
#include "glass/strip_layout.h"

namespace clarivex::testing {

// The work area of the monitor the window lies on (GetMonitorInfo: under
// Wine a running process keeps the work area it first read through
// SystemParametersInfo, while the monitor's follows a new resolution).
glass::ScreenRect MonitorWorkArea(HWND window);
// Where strip 0 (caption), 1 (left), 2 (bottom) or 3 (right) belongs.
RECT ExpectedStrip(int index, HWND target);
// The session's visible strips at the places of the target's strips, in
// strip order; shorter when one is missing from its place.
std::vector<HWND> StripsInPlace(const ClarivexSession& session, HWND target);
// The target's caption is cut away exactly as its size and the caption
// metrics ask for.
bool ClipFits(HWND target);
bool FrameFits(const ClarivexSession& session, HWND target);
// The target's rectangle, its region and where the session's panels lie,
// for a failure message.
std::string DescribeFrame(const ClarivexSession& session, HWND target);

}  // namespace clarivex::testing
