// Where the screen cache reads the screen from.
#pragma once

#include "glass/pixel_view.h"

namespace clarivex::glass {

// The screen as the cache sees it. On Windows this copies from the desktop
// device context; tests use a fake screen.
class ScreenSource {
 public:
  virtual ~ScreenSource() = default;

  // Fills `into` (its width x height) with the screen pixels whose top-left
  // is at (x, y); the rectangle may reach past the screen, and those pixels
  // get whatever the screen returns there. `into` is always the top-left
  // corner of the cache's work view or of its probe view
  // (ScreenCacheCore::WorkView, ProbeView), so an implementation may blit
  // straight into the bitmap behind that view.
  virtual void Capture(int x, int y, PixelView into) = 0;

  // Called after the expensive steps of a cell (blur, store): a chance to
  // give the processor to other threads (Sleep(0) on Windows). Not named
  // Yield: <windows.h> defines that name away as a macro.
  virtual void GiveWay() {}
};

}  // namespace clarivex::glass
