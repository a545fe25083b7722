// Standing in for the main program in tests that drive the hook library
// directly: a window of the control window's class (each process that loads
// the library sends its events there) and the library itself.
#pragma once

#include <windows.h>

#include "common/protocol.h"
#include "common/win_handles.h"
#include "hooklib/hook_api.h"

namespace clarivex::testing {

// Create it before the library is loaded: every process looks the control
// window up once, when it loads the library. `proc` receives the events.
class ControlWindowStandIn {
 public:
  explicit ControlWindowStandIn(WNDPROC proc = DefWindowProcA) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kControlWindowClass;
    RegisterClassExA(&wc);
    window_.reset(CreateWindowExA(0, kControlWindowClass, "control", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr));
  }
  HWND Handle() const { return window_.get(); }

 private:
  UniqueWindow window_;
};

// ClarivexWM.dll with both exports; the hook is set at once unless asked
// not to, and removed when the object goes.
class HookLibraryLoaded {
 public:
  explicit HookLibraryLoaded(bool setNow = true) : module_(LoadLibraryA(kHookLibraryFile)) {
    if (module_) {
      set_ = reinterpret_cast<SetHookEntry>(GetProcAddress(module_.get(), kSetHookExport));
      remove_ = reinterpret_cast<RemoveHookEntry>(GetProcAddress(module_.get(), kRemoveHookExport));
    }
    if (setNow && Loaded()) Set();
  }
  ~HookLibraryLoaded() {
    if (Loaded()) Remove();
  }
  HookLibraryLoaded(const HookLibraryLoaded&) = delete;
  HookLibraryLoaded& operator=(const HookLibraryLoaded&) = delete;

  bool Loaded() const { return set_ && remove_; }
  // As the main program's binding does, the control window of this thread
  // is marked as the one the hook reports to while the hook is set.
  void Set() {
    set_();
    MarkControlWindows(true);
  }
  void Remove() {
    MarkControlWindows(false);
    remove_();
  }

 private:
  static BOOL CALLBACK Mark(HWND window, LPARAM set) {
    char name[64] = "";
    if (GetClassNameA(window, name, sizeof name) && lstrcmpA(name, kControlWindowClass) == 0) {
      if (set) SetPropA(window, kHookSetProperty, reinterpret_cast<HANDLE>(1));
      else RemovePropA(window, kHookSetProperty);
    }
    return TRUE;
  }
  static void MarkControlWindows(bool set) { EnumThreadWindows(GetCurrentThreadId(), Mark, set); }

  UniqueModule module_;
  SetHookEntry set_ = nullptr;
  RemoveHookEntry remove_ = nullptr;
};

}  // namespace clarivex::testing
