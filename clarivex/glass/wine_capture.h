// Wine's screen capture (BitBlt from the desktop's device context) includes
// layered windows, our own glass among them; a capture on Windows leaves
// layered windows out unless CAPTUREBLT is asked for. So under Wine the
// screen cache sees its own glass: each repaint of a backdrop changes the
// screen under the frames, the next check finds those cells changed and
// captures and blurs them again, which changes the backdrops again. Measured
// with 20 idle frames at 1920 x 1080: 28 cells captured again in every 80 ms
// pass, 200 passes out of 200, with nothing on screen changing.
//
// Under Wine only, the change checks therefore leave out the areas of this
// program's visible glass windows (ScreenCacheCore::SkipInChecks), and a cell
// captured again keeps the cache it had there: what lies behind our glass
// cannot be seen in a Wine capture anyway, and what the capture shows there
// (our glass, or another window passing over it) must not stay in the glass.
// Changes around the glass are still found. This can go when a Wine capture
// of the desktop no longer shows this process's layered windows.
#pragma once

#include <windows.h>

#include <vector>

#include "glass/screen_cache_core.h"

namespace clarivex {

// Whether a capture of the desktop shows this program's own windows.
bool CaptureShowsOwnGlass();

// Where the capture shows our own glass: the screen rectangles of the frame
// windows (MyVitrioPanel) now shown when CaptureShowsOwnGlass, else none.
// These are the layered windows a capture on Windows leaves out; our other
// windows (menus, dialogs) are captured there too. The list is read from the
// window manager again only after a panel was moved, sized, shown, hidden or
// destroyed: read on every pass, its 200 windows cost as much as the screen
// reads themselves.
const std::vector<glass::ScreenCacheCore::Area>& OwnGlassInCapture();

}  // namespace clarivex
