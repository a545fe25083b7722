// Wine's screen capture (BitBlt from the desktop's device context) includes
// layered windows, our own glass among them; a capture on Windows leaves
// layered windows out unless CAPTUREBLT is asked for. So under Wine the
// screen cache sees its own glass: each repaint of a backdrop changes the
// screen under the frames, the next check finds those cells changed and
// captures and blurs them again, which changes the backdrops again. Measured
// with 20 idle frames at 1920 x 1080: 28 cells captured again in every 80 ms
// pass, 200 passes out of 200, with nothing on screen changing.
//
// Under Wine only, the change checks therefore leave out the areas of the
// frames' glass (ScreenCacheCore::ChecksSkipMarkedAreas). Nothing is lost:
// what lies behind the glass cannot be seen in a Wine capture anyway, and
// changes around the glass are still found. The capture and the blur stay as
// they are. This can go when a Wine capture of the desktop no longer shows
// this process's layered windows.
#pragma once

namespace clarivex {

// Whether a capture of the desktop shows this program's own layered windows.
bool CaptureShowsOwnGlass();

}  // namespace clarivex
