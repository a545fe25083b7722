// The thread that sets the hook library's hook and does nothing else.
//
// On 64-bit Windows the 64-bit hook cannot be loaded into 32-bit programs,
// so Windows runs it for their threads in the thread that set it, and each
// of their sent messages waits until that thread takes the call. Were it the
// main thread, every 32-bit program would stall while the engine works, a
// modal loop runs or a send waits on a hung target. This thread only pumps
// messages, so such a call is taken at once (and passed on: the hook leaves
// other processes' windows to their own hook).
#pragma once

#include <windows.h>

#include "common/win_handles.h"
#include "hooklib/hook_api.h"

namespace clarivex {

class HookThread {
 public:
  HookThread() = default;
  ~HookThread() { Stop(); }
  HookThread(const HookThread&) = delete;
  HookThread& operator=(const HookThread&) = delete;

  // Starts the thread, which calls `set` and then pumps messages until
  // Stop; returns once `set` has returned. False when no thread started.
  bool Start(SetHookEntry set, RemoveHookEntry remove);
  // Has the thread call `remove` and end, and waits for it. Nothing when no
  // thread runs.
  void Stop();

 private:
  static DWORD WINAPI Run(void* self);

  SetHookEntry set_ = nullptr;
  RemoveHookEntry remove_ = nullptr;
  UniqueKernelHandle thread_;
  DWORD threadId_ = 0;
  UniqueKernelHandle hookSet_;
};

}  // namespace clarivex
