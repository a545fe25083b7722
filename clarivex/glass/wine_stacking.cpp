#include "glass/wine_stacking.h"

#include <vector>

namespace clarivex {

namespace {

bool RepairEnabled = true;

void Raise(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

bool RunningUnderWine() {
  static const bool underWine = [] {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return underWine;
}

void EnableWineStackingRepair(bool enabled) { RepairEnabled = enabled; }

bool ShowStackingOnWineDisplay(HWND target, const std::array<HWND, 8>& frameTopDown,
                               const std::array<HWND, 2>& overTopDown) {
  if (!RepairEnabled || !RunningUnderWine() || !IsWindow(target) || !IsWindowVisible(target)) return false;
  // A topmost target would drag non-topmost frame windows into its band:
  // only a frame that shares the target's band is raised with it.
  const auto topmost = [](HWND w) { return (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  if (topmost(target)) {
    for (HWND w : frameTopDown) {
      if (w && !topmost(w)) return false;
    }
  }
  // Only a target that no other ordinary window covers is repaired (the
  // active window, as a rule): with other programs' windows above it, their
  // raises race with ours on the display, and the exposures of each round
  // move windows in the window list again (see the header), so the repair
  // could not keep them.
  std::vector<HWND> above;
  for (HWND w = GetWindow(target, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (!IsWindowVisible(w) || w == overTopDown[0] || w == overTopDown[1]) continue;
    if (!(GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) return false;
    above.push_back(w);
  }
  for (auto it = frameTopDown.rbegin(); it != frameTopDown.rend(); ++it) {
    if (*it && IsWindowVisible(*it)) Raise(*it);
  }
  Raise(target);
  for (auto it = overTopDown.rbegin(); it != overTopDown.rend(); ++it) {
    if (*it && IsWindowVisible(*it)) Raise(*it);
  }
  for (HWND w : above) Raise(w);  // nearest first: bottom up
  return true;
}

void BringForegroundTargetForward(HWND target) {
  if (!RepairEnabled || !RunningUnderWine() || GetForegroundWindow() != target) return;
  if (GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_TOPMOST) return;
  for (HWND w = GetWindow(target, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (!IsWindowVisible(w) || (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST)) continue;
    // An owned window (a dialog of the target's) stays above its owner.
    if (GetWindow(w, GW_OWNER) == target) continue;
    Raise(target);
    return;
  }
}

void ShowWholeStackingOnWineDisplay() {
  if (!RepairEnabled || !RunningUnderWine()) return;
  std::vector<HWND> topDown;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (IsWindowVisible(w)) topDown.push_back(w);
  }
  for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
    if (!IsHungAppWindow(*it)) Raise(*it);
  }
}

}  // namespace clarivex
