/*
 * Registers a window for session-change messages through wtsapi32.dll, loaded at run time. Start
 * keeps the library and the unregister entry only once registration succeeds. Stop undoes it and
 * empties the object, so Start can run again.
 */
#include "shell/session_notification.h"

namespace clarivex {

namespace {

constexpr DWORD kThisSessionOnly = 0;  // NOTIFY_FOR_THIS_SESSION

}  // namespace

bool SessionNotification::Start(HWND window) {
  if (window_) return true;
  library_.reset(LoadLibraryA("wtsapi32.dll"));
  if (!library_) return false;
  const auto registerFor = reinterpret_cast<RegisterEntry>(
      reinterpret_cast<void*>(GetProcAddress(library_.get(), "WTSRegisterSessionNotification")));
  unregister_ = reinterpret_cast<UnregisterEntry>(
      reinterpret_cast<void*>(GetProcAddress(library_.get(), "WTSUnRegisterSessionNotification")));
  // Any failure leaves the object as empty as before the call, so a later Start tries again.
  if (!registerFor || !unregister_ || !registerFor(window, kThisSessionOnly)) {
    unregister_ = nullptr;
    library_.reset();
    return false;
  }
  window_ = window;
  return true;
}

void SessionNotification::Stop() {
  if (window_ && unregister_ && IsWindow(window_)) unregister_(window_);
  window_ = nullptr;
  unregister_ = nullptr;
  library_.reset();
}

}  // namespace clarivex
