#include "glass/pointer_watcher.h"

#include "glass/frame_resources.h"

namespace clarivex {

UniqueHook PointerWatcherHook;

namespace {

FrameResources* Watched = nullptr;

// A low-level mouse hook (the journal hooks are gone from current Windows):
// it runs on our own thread for every pointer event of the desktop, so it
// does only flag updates and, while a glow is shown, one window lookup.
// A wheel turn goes to the window with the keyboard, never to our caption
// strips, which never take it: the hook is where a turn over a caption is
// seen. It only hands the turn on (the caption acts once the hook has
// returned) and keeps it from the window that would have scrolled.
LRESULT CALLBACK PointerWatcherProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && Watched && PointerWatcherHook) {
    switch (wParam) {
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
        Watched->Released = true;
        break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
        Watched->Released = false;
        break;
      case WM_MOUSEWHEEL:
        if (Watched->CaptionWheel) {
          const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
          const int delta = static_cast<short>(HIWORD(event->mouseData));
          if (Watched->CaptionWheel(event->pt, delta)) return 1;
        }
        break;
      case WM_MOUSEMOVE:
        if (Watched->HoverStrip) {
          const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
          const HWND under = WindowFromPoint(event->pt);
          if (under != Watched->HoverStrip && under != Watched->GlowWindow && under != Watched->HoverTarget) {
            SetWindowPos(Watched->GlowWindow, HWND_TOP, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
            Watched->HoverStrip = nullptr;
            Watched->HoverTarget = nullptr;
          }
        }
        break;
      default:
        break;
    }
  }
  return CallNextHookEx(PointerWatcherHook.get(), code, wParam, lParam);
}

}  // namespace

void InstallPointerWatcher(FrameResources* resources) {
  Watched = resources;
  // A failure only means the watcher does not run.
  PointerWatcherHook.reset(SetWindowsHookExA(WH_MOUSE_LL, PointerWatcherProc, GetModuleHandleA(nullptr), 0));
}

void RemovePointerWatcher() {
  PointerWatcherHook.reset();
  Watched = nullptr;
}

}  // namespace clarivex
