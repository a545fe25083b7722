// Asks the system to tell a window when its session comes back to the screen
// (a switch of user, a remote connection, an unlock), where the system offers
// that: the functions are looked up at run time, so that the program still
// loads where the library lacks them.
#pragma once

#include <windows.h>

#include "common/win_handles.h"

namespace clarivex {

class SessionNotification {
 public:
  SessionNotification() = default;
  // Stops the notifications while the window still exists.
  ~SessionNotification() { Stop(); }
  SessionNotification(const SessionNotification&) = delete;
  SessionNotification& operator=(const SessionNotification&) = delete;

  // The window receives WM_WTSSESSION_CHANGE from now on; false where the
  // system does not offer it. Once; a second call does nothing.
  bool Start(HWND window);
  void Stop();

 private:
  using RegisterEntry = BOOL(WINAPI*)(HWND, DWORD);
  using UnregisterEntry = BOOL(WINAPI*)(HWND);

  UniqueModule library_;
  UnregisterEntry unregister_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace clarivex
