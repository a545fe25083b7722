#include "shell/hook_helper.h"

#include <cstdint>
#include <string>

#include "common/tick_span.h"
#include "hooklib/hook_api.h"

namespace clarivex {

namespace {
// The helper only pumps messages: it unhooks and ends at once when asked.
constexpr DWORD kStopWaitMs = 2000;
constexpr DWORD kRepostPauseMs = 20;

bool Running(const StartedProgram& program) {
  return program && WaitForSingleObject(program.process.get(), 0) == WAIT_TIMEOUT;
}
}  // namespace

void HookHelper::Start() {
  if (Running(helper_)) return;
  // The helper learns of our end through a handle to this process that it
  // inherits: unlike a process id, it cannot come to name another process.
  HANDLE self = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, SYNCHRONIZE, TRUE, 0))
    return;
  const UniqueKernelHandle inheritable(self);
  // Handle values fit 32 bits on 64-bit Windows, so the 32-bit helper reads
  // the same value.
  const std::string arguments =
      std::string(kHookHelperSwitch) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(self));
  ProgramStart how;
  how.inheritHandles = true;
  helper_ = StartOwnProgram(kHookHelperProgram, arguments, how);
  if (helper_) wanted_ = true;
}

void HookHelper::Stop() {
  wanted_ = false;
  if (!Running(helper_)) {
    helper_ = StartedProgram();
    return;
  }
  // A helper started a moment ago may not have its message queue yet: the
  // request is posted again until it lands or the time is up.
  const DWORD begun = GetTickCount();
  for (;;) {
    const bool asked = PostThreadMessageA(helper_.threadId, WM_QUIT, 0, 0) != FALSE;
    if (WaitForSingleObject(helper_.process.get(), asked ? kStopWaitMs : kRepostPauseMs) == WAIT_OBJECT_0) break;
    if (asked || TicksPassed(begun, GetTickCount(), kStopWaitMs)) {
      // Its hook goes with its thread.
      TerminateProcess(helper_.process.get(), 1);
      break;
    }
  }
  helper_ = StartedProgram();
}

void HookHelper::KeepRunning() {
  if (!wanted_ || Running(helper_)) return;
  DWORD exitCode = 0;
  if (helper_ && GetExitCodeProcess(helper_.process.get(), &exitCode) && exitCode == kHookHelperCannotBind) {
    // A damaged package: 32-bit programs stay undecorated, as before.
    wanted_ = false;
    return;
  }
  Start();
}

}  // namespace clarivex
