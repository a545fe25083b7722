#include "glass/wine_capture.h"

#include "glass/wine_stacking.h"

namespace clarivex {

namespace {

BOOL CALLBACK AddVisibleWindow(HWND window, LPARAM areas) {
  RECT r;
  if (IsWindowVisible(window) && GetWindowRect(window, &r) && r.right > r.left && r.bottom > r.top) {
    reinterpret_cast<std::vector<glass::ScreenCacheCore::Area>*>(areas)->push_back(
        {r.left, r.top, r.right - 1, r.bottom - 1});
  }
  return TRUE;
}

}  // namespace

bool CaptureShowsOwnGlass() { return RunningUnderWine(); }

std::vector<glass::ScreenCacheCore::Area> OwnWindowsInCapture() {
  std::vector<glass::ScreenCacheCore::Area> areas;
  if (CaptureShowsOwnGlass()) {
    EnumThreadWindows(GetCurrentThreadId(), AddVisibleWindow, reinterpret_cast<LPARAM>(&areas));
  }
  return areas;
}

}  // namespace clarivex
