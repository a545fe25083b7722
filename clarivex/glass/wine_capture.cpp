/*
 * Lists where this thread's visible frame panels lie on screen, so the Wine change checks can skip
 * them. AddVisiblePanel keeps only visible, nonempty windows of the panel class and stores
 * inclusive right and bottom edges. OwnGlassInCapture caches that list and enumerates again only
 * when the panel placement counter has moved.
 */
#include "glass/wine_capture.h"

#include <cstring>

#include "glass/my_vitrio_panel.h"
#include "glass/wine_stacking.h"

namespace clarivex {

namespace {

BOOL CALLBACK AddVisiblePanel(HWND window, LPARAM areas) {
  char className[32] = "";
  RECT r;
  if (IsWindowVisible(window) && GetClassNameA(window, className, sizeof className) &&
      std::strcmp(className, MyVitrioPanel::kClassName) == 0 && GetWindowRect(window, &r) && r.right > r.left &&
      r.bottom > r.top) {
    reinterpret_cast<std::vector<glass::ScreenCacheCore::Area>*>(areas)->push_back(
        {r.left, r.top, r.right - 1, r.bottom - 1});
  }
  return TRUE;
}

}  // namespace

bool CaptureShowsOwnGlass() { return RunningUnderWine(); }

const std::vector<glass::ScreenCacheCore::Area>& OwnGlassInCapture() {
  static std::vector<glass::ScreenCacheCore::Area> areas;
  static bool listed = false;
  static std::uint64_t listedAt = 0;
  if (!CaptureShowsOwnGlass()) return areas;
  // The listed flag makes the first call enumerate even while the counter still reads 0.
  if (!listed || listedAt != MyVitrioPanel::PlacementChanges()) {
    areas.clear();
    EnumThreadWindows(GetCurrentThreadId(), AddVisiblePanel, reinterpret_cast<LPARAM>(&areas));
    listed = true;
    listedAt = MyVitrioPanel::PlacementChanges();
  }
  return areas;
}

}  // namespace clarivex
