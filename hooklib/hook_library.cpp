// ClarivexWM.dll: a system-wide call-window-procedure hook. Inside every GUI
// process it reports window events to the main program's control window and
// applies the caption-clipping region that the main program asks for, in the
// target's own thread.
#include <windows.h>

#include <cstdint>

#include "common/event_mapping.h"
#include "common/hook_call.h"
#include "common/protocol.h"
#include "common/scope_exit.h"
#include "hooklib/hook_api.h"

namespace {

// Each process that loads the library has its own copy of these (no shared
// section): the hook handle is only ever set in the main program's copy.
HINSTANCE ModuleInstance = nullptr;
HWND MainWindow = nullptr;
HHOOK HookHandle = nullptr;
// The control window found when the library was loaded is stale once that
// main program has ended: the library can outlive it in this process (Wine
// leaves a hook library loaded in a process after its hook is removed) and
// a new main program's hook reaches this copy again.
// Looked up anew only when the handle no longer names a window, and only on
// the paths that need it, never for a message that is not reported.
HWND LivingControlWindow() {
  if (!MainWindow || !IsWindow(MainWindow)) {
    MainWindow = FindWindowA(clarivex::kControlWindowClass, nullptr);
  }
  return MainWindow;
}

bool HasCaption(HWND window) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  return (style & WS_CAPTION) == WS_CAPTION;
}

// Marks the window as clipped for the running main program, so that its
// watcher can give the window back its full region should that program end
// without doing so itself.
void MarkClipped(HWND window) {
  DWORD processId = 0;
  if (HWND control = LivingControlWindow()) GetWindowThreadProcessId(control, &processId);
  SetPropA(window, clarivex::kClippedForProperty,
           reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(processId)));
}

// The window's caption metrics and density as the window itself sees them.
// Where the system has per-window densities (Windows 10) the window's own;
// else the system's, whose metrics are already at that density (and which a
// program the system stretches sees as 96).
struct CaptionMetrics {
  int cyCaption, cxEdge, dpi;
};

CaptionMetrics CaptionMetricsOf(HWND window) {
  using DpiForWindowFn = UINT(WINAPI*)(HWND);
  using MetricForDpiFn = int(WINAPI*)(int, UINT);
  const HMODULE user32 = GetModuleHandleA("user32.dll");
  static const auto dpiForWindow =
      reinterpret_cast<DpiForWindowFn>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
  static const auto metricForDpi =
      reinterpret_cast<MetricForDpiFn>(reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetricsForDpi")));
  if (dpiForWindow && metricForDpi) {
    if (const UINT dpi = dpiForWindow(window)) {
      return {metricForDpi(SM_CYCAPTION, dpi), metricForDpi(SM_CXEDGE, dpi), static_cast<int>(dpi)};
    }
  }
  int dpi = clarivex::kBaseDpi;
  if (HDC screen = GetDC(nullptr)) {
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  return {GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE), dpi > 0 ? dpi : clarivex::kBaseDpi};
}

void ClipCaption(HWND window) {
  // Without a running main program nobody draws the frame, nor gives the
  // region back: never clip then.
  if (!HasCaption(window) || !LivingControlWindow()) return;
  RECT bounds;
  if (!GetWindowRect(window, &bounds)) return;
  const CaptionMetrics metrics = CaptionMetricsOf(window);
  const clarivex::RegionRect clip = clarivex::CaptionClipRect(bounds.right - bounds.left, bounds.bottom - bounds.top,
                                                              metrics.cyCaption, metrics.cxEdge, metrics.dpi);
  // A rolled-up window shows nothing of itself: the frame's caption stands
  // for it.
  const bool rolledUp = GetPropA(window, clarivex::kRolledFromWidthProperty) != nullptr;
  HRGN region = rolledUp ? CreateRectRgn(0, 0, 0, 0) : CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
  if (!region) return;
  // Marked before the region is set: a watcher that sees the mark without
  // the region only restores a full region, which changes nothing.
  MarkClipped(window);
  // On success the window owns the region; on failure it is still ours.
  if (!SetWindowRgn(window, region, TRUE)) DeleteObject(region);
}

void RestoreRegion(HWND window) {
  SetWindowRgn(window, nullptr, TRUE);
  RemovePropA(window, clarivex::kClippedForProperty);
}

// Carries out a region request; false when it is not meant for this window
// or not a request we know, and the message passes on untouched.
bool HandleRegionRequest(const CWPSTRUCT& record) {
  if (record.hwnd != reinterpret_cast<HWND>(record.wParam)) return false;
  switch (record.lParam) {
    case clarivex::REGION_CLIP_CAPTION:
      ClipCaption(record.hwnd);
      return true;
    case clarivex::REGION_RESTORE:
      RestoreRegion(record.hwnd);
      return true;
    default:
      return false;
  }
}

// Reports an event. Moves, sizes, paints and titles, which a program makes
// many of (an animated or dragged window, a ticking title), are queued to
// the control window as sent messages without waiting: its thread handles
// them ahead of its posted ones and even while it waits in a send of its
// own, in the order this thread made them, and reads the window's state as
// it is when it gets to them. The few events that may restack the frame
// (adopt, activate, show, maximise, restore, retire) wait until the frame
// has been restacked, at most the cross-process timeout: under Wine the
// window's own raise reaches the X display only once its thread waits, and
// a frame restacked before it would end under the window's neighbours. A
// report that times out is posted, so that a main program that was merely
// busy still learns of it.
void Report(HWND window, clarivex::EventCode event) {
  // The process that set the hook (the main program, or its helper) has no
  // window that is ever decorated, but every move of a frame's windows
  // passes here: reported, each cost round trips to the server for nothing.
  if (HookHandle) return;
  HWND control = LivingControlWindow();
  if (!control || !GetPropA(control, clarivex::kHookSetProperty)) return;
  const WPARAM reported = reinterpret_cast<WPARAM>(window);
  if (!clarivex::MayRestackFrame(event)) {
    SendNotifyMessageA(control, clarivex::WM_FRAME_EVENT, reported, event);
    return;
  }
  DWORD_PTR ignored = 0;
  const bool answered = SendMessageTimeoutA(control, clarivex::WM_FRAME_EVENT, reported, event,
                                            SMTO_NORMAL | SMTO_ABORTIFHUNG, clarivex::kCrossProcessSendTimeoutMs,
                                            &ignored) != 0;
  // Not for a control window that has just gone: the next report looks the
  // new one up.
  if (!answered && IsWindow(control)) PostMessageA(control, clarivex::WM_FRAME_EVENT, reported, event);
}

// The message this thread's hook is working on. Under Wine a main program
// that crashed and was ended leaves its hook registered, so the chain calls
// this hook a second time for the same message, and every event would reach
// the next main program twice (and, while that one does not answer, keep
// each program waiting twice as long). A message sent while one is handled
// is another record, so it is still reported.
thread_local const CWPSTRUCT* MessageInHand = nullptr;

LRESULT CALLBACK CallWndHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* record = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (record && record == MessageInHand) return CallNextHookEx(HookHandle, code, wParam, lParam);
  const CWPSTRUCT* const outer = MessageInHand;
  MessageInHand = record;
  const clarivex::ScopeExit restore([outer] { MessageInHand = outer; });
  if (record) {
    // Every sent message of the desktop passes here: one switch and no
    // lookup for a message the hook does not act on; the window's thread
    // only for one it does, and the WINDOWPOS only for its own message.
    const clarivex::HookCallPlan plan = clarivex::PlanHookCall(
        record->message, record->wParam,
        [record] { return GetWindowThreadProcessId(record->hwnd, nullptr) == GetCurrentThreadId(); },
        [record] { return record->lParam ? reinterpret_cast<const WINDOWPOS*>(record->lParam)->flags : 0u; });
    if (plan.regionRequest) {
      if (HandleRegionRequest(*record)) return 1;
    } else if (plan.event != clarivex::EV_NONE) {
      Report(record->hwnd, plan.event);
    }
  }
  return CallNextHookEx(HookHandle, code, wParam, lParam);
}

}  // namespace

extern "C" {

void SetHook() {
  if (HookHandle) return;
  HookHandle = SetWindowsHookExA(WH_CALLWNDPROC, CallWndHook, ModuleInstance, 0);
  if (!HookHandle) MessageBoxA(nullptr, "Clarivex failed to install api hook.", "Hook DLL", MB_OK);
}

void RemoveHook() {
  if (!HookHandle || !UnhookWindowsHookEx(HookHandle)) return;
  HookHandle = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  ModuleInstance = instance;
  if (reason == DLL_PROCESS_ATTACH) MainWindow = FindWindowA(clarivex::kControlWindowClass, nullptr);
  return TRUE;
}

}  // extern "C"
