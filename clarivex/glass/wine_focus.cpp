#include "glass/wine_focus.h"

#include "glass/target_region.h"
#include "glass/wine_stacking.h"

namespace clarivex {

namespace {

// For a thread of another program: a posted message and two bounded sends,
// the second of which it answers only after it took the posted one.
void LetWineFocusFollow(HWND window) {
  if (!RunningUnderWine() || !IsWindow(window)) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    // Our own thread: take the message at once.
    PostMessageA(window, WM_NULL, 0, 0);
    MSG taken;
    PeekMessageA(&taken, window, WM_NULL, WM_NULL, PM_REMOVE);
    return;
  }
  PostMessageA(window, WM_NULL, 0, 0);
  // A thread answers sent messages before it takes a posted one: the first
  // send is answered at once, the second once the posted message is taken.
  SendToTargetBounded(window, WM_NULL, 0, 0, nullptr);
  SendToTargetBounded(window, WM_NULL, 0, 0, nullptr);
}

}  // namespace

void HandForegroundTo(HWND window) {
  LetWineFocusFollow(window);
  SetForegroundWindow(window);
}

}  // namespace clarivex
