#include "pointer_watcher.h"

namespace clarivex {

UniqueHook PointerWatcherHook;

namespace {

LRESULT CALLBACK PointerWatcherProc(int code, WPARAM wParam, LPARAM lParam) {
  return CallNextHookEx(PointerWatcherHook.get(), code, wParam, lParam);
}

}  // namespace

void InstallPointerWatcher() {
  // A low-level mouse hook sees the pointer over every program; a failure
  // only means the watcher does not run.
  PointerWatcherHook.reset(SetWindowsHookExA(WH_MOUSE_LL, PointerWatcherProc, GetModuleHandleA(nullptr), 0));
}

}  // namespace clarivex
