#include "glass/wine_stacking.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "glass/held_order.h"

namespace clarivex {

namespace {

bool RepairEnabled = true;

// How long an order is held after Clarivex raised or hid windows itself:
// the exposures this caused are handled by then.
constexpr DWORD kHoldMs = 2000;

struct HeldOrder {
  std::vector<std::uintptr_t> topDown;  // other programs' windows
  HWND foreground = nullptr;
  DWORD since = 0;
};
HeldOrder Held;

std::uintptr_t Id(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

// A held window raised on purpose holds its new place, at the top.
void HoldAtTop(HWND window) {
  const auto held = std::find(Held.topDown.begin(), Held.topDown.end(), Id(window));
  if (held != Held.topDown.end()) std::rotate(Held.topDown.begin(), held, held + 1);
}

void Raise(HWND window) {
  HoldAtTop(window);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

bool IsTopmost(HWND w) { return (GetWindowLongPtrA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

bool IsOurs(HWND w) {
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  return process == GetCurrentProcessId();
}

// The visible ordinary windows, top first.
std::vector<glass::ListedWindow> ListedNow() {
  std::vector<glass::ListedWindow> list;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (IsWindowVisible(w) && !IsTopmost(w)) list.push_back({Id(w), IsOurs(w)});
  }
  return list;
}

void Hold(const std::vector<HWND>& topDown) {
  Held.topDown.clear();
  for (HWND w : topDown) {
    if (IsWindowVisible(w) && !IsTopmost(w) && !IsOurs(w)) Held.topDown.push_back(Id(w));
  }
  Held.foreground = GetForegroundWindow();
  Held.since = GetTickCount();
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
  // The display now shows the list as it was read.
  Hold(topDown);
}

void HoldWindowOrder() {
  if (!RepairEnabled || !RunningUnderWine()) return;
  std::vector<HWND> topDown;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) topDown.push_back(w);
  Hold(topDown);
}

void NoteActivation(HWND window) { HoldAtTop(window); }

void KeepHeldWindowOrder() {
  if (Held.topDown.empty()) return;
  const HWND foreground = GetForegroundWindow();
  const bool broughtForward = foreground != Held.foreground &&
                              std::find(Held.topDown.begin(), Held.topDown.end(), Id(foreground)) != Held.topDown.end();
  if (broughtForward || GetTickCount() - Held.since > kHoldMs) {
    Held.topDown.clear();
    return;
  }
  const std::vector<glass::ListedWindow> now = ListedNow();
  for (const glass::ListMove& move : glass::MovesToHeldOrder(Held.topDown, now)) {
    const auto window = reinterpret_cast<HWND>(move.window);
    if (IsHungAppWindow(window)) continue;
    // After a window, which Wine does not show on its display: nothing is
    // uncovered there, so no exposure moves anything anew.
    SetWindowPos(window, reinterpret_cast<HWND>(move.after), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  }
}

}  // namespace clarivex
