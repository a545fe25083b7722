// A hidden window of the library's own that receives timer ticks and tray
// icon callbacks for components that have no window of their own.
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

class UtilityWindow {
 public:
  using Handler = std::function<void(WPARAM, LPARAM)>;

  static UtilityWindow& Instance();
  HWND Handle() const { return handle_; }

  // Routes WM_TIMER with this timer id to the handler.
  void SetTimerHandler(UINT_PTR id, Handler handler);
  void RemoveTimerHandler(UINT_PTR id);
  // Routes a private message number to the handler; returns the number.
  UINT AddMessageHandler(Handler handler);
  void RemoveMessageHandler(UINT message);
  // Called for every top-level broadcast of this registered message.
  void AddBroadcastHandler(UINT message, Handler handler);

 private:
  UtilityWindow();
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
};

}  // namespace forms
