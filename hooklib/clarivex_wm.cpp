// ClarivexWM.dll: a system-wide call-window-procedure hook. Inside every GUI
// process it reports window events to the main program's control window and
// applies the caption-clipping region that the main program asks for, in the
// target's own thread.
#include <windows.h>

#include "event_mapping.h"
#include "protocol.h"

namespace {

// Each process that loads the library has its own copy of these (no shared
// section): the hook handle is only ever set in the main program's copy.
HINSTANCE ModuleInstance = nullptr;
HWND MainWindow = nullptr;
HHOOK HookHandle = nullptr;

bool HasCaption(HWND window) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  return (style & WS_CAPTION) == WS_CAPTION;
}

void ClipCaption(HWND window) {
  if (!HasCaption(window)) return;
  RECT bounds;
  if (!GetWindowRect(window, &bounds)) return;
  const clarivex::RegionRect clip =
      clarivex::CaptionClipRect(bounds.right - bounds.left, bounds.bottom - bounds.top,
                                GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE));
  HRGN region = CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
  // On success the window owns the region; on failure it is still ours.
  if (region && !SetWindowRgn(window, region, TRUE)) DeleteObject(region);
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
      SetWindowRgn(record.hwnd, nullptr, TRUE);
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK CallWndHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* record = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (MainWindow && record) {
    if (record->message == clarivex::WM_FRAME_REGION) {
      if (HandleRegionRequest(*record)) return 1;
    } else {
      // Every sent message of the desktop passes here: one switch, no
      // allocation, and the WINDOWPOS is only read for its own message.
      const unsigned flags = record->message == WM_WINDOWPOSCHANGED && record->lParam
                                 ? reinterpret_cast<const WINDOWPOS*>(record->lParam)->flags
                                 : 0;
      const clarivex::EventCode event = clarivex::MapMessageToEvent(record->message, record->wParam, flags);
      if (event != clarivex::EV_NONE) {
        SendMessageA(MainWindow, clarivex::WM_FRAME_EVENT, reinterpret_cast<WPARAM>(record->hwnd), event);
      }
    }
  }
  return CallNextHookEx(HookHandle, code, wParam, lParam);
}

}  // namespace

extern "C" {

__declspec(dllexport) void SetHook() {
  if (HookHandle) return;
  HookHandle = SetWindowsHookExA(WH_CALLWNDPROC, CallWndHook, ModuleInstance, 0);
  if (!HookHandle) MessageBoxA(nullptr, "Clarivex failed to install api hook.", "Hook DLL", MB_OK);
}

__declspec(dllexport) void RemoveHook() {
  if (HookHandle && UnhookWindowsHookEx(HookHandle)) HookHandle = nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  ModuleInstance = instance;
  if (reason == DLL_PROCESS_ATTACH) MainWindow = FindWindowA(clarivex::kControlWindowClass, nullptr);
  return TRUE;
}

}  // extern "C"
