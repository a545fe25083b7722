#include "wine_stacking.h"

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

void ShowStackingOnWineDisplay(HWND target, const std::array<HWND, 8>& frameTopDown) {
  if (!RepairEnabled || !RunningUnderWine() || !IsWindow(target) || !IsWindowVisible(target)) return;
  // A topmost target would drag non-topmost frame windows into its band.
  if (GetWindowLongPtrA(target, GWL_EXSTYLE) & WS_EX_TOPMOST) return;
  std::vector<HWND> above;
  for (HWND w = GetWindow(target, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (IsWindowVisible(w)) above.push_back(w);
  }
  for (auto it = frameTopDown.rbegin(); it != frameTopDown.rend(); ++it) {
    if (*it && IsWindowVisible(*it)) Raise(*it);
  }
  Raise(target);
  for (HWND w : above) Raise(w);  // nearest first: bottom up
}

}  // namespace clarivex
