#include "shell/region_watcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/protocol.h"
#include "common/tick_span.h"
#include "glass/target_actions.h"
#include "glass/target_region.h"
#include "shell/start_program.h"
#include "shell/vitrio4xp.h"

namespace clarivex {

namespace {

// Runs in the watcher once the main program has ended: its hook is gone with
// it, so the watcher sets the regions itself. A target that hangs makes the
// call wait (the platform asks the target's thread), so the answering ones
// go first and a hung one delays only the watcher.
void RestoreAfterEnd(DWORD processId) {
  // What the caption's actions changed goes back first: a rolled-up window
  // gets its size back before its full region.
  std::vector<HWND> changed = WindowsChangedFor(processId);
  std::stable_partition(changed.begin(), changed.end(), [](HWND w) { return !IsHungAppWindow(w); });
  for (HWND window : changed) UndoTargetActions(window);
  std::vector<HWND> windows = WindowsClippedFor(processId);
  std::stable_partition(windows.begin(), windows.end(), [](HWND w) { return !IsHungAppWindow(w); });
  for (HWND window : windows) {
    SetWindowRgn(window, nullptr, TRUE);
    RemovePropA(window, kClippedForProperty);
  }
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) {
  RestoreRegionsBeforeAbnormalEnd();
  return EXCEPTION_CONTINUE_SEARCH;
}

[[noreturn]] void OnTerminate() {
  RestoreRegionsBeforeAbnormalEnd();
  std::abort();
}

}  // namespace

std::vector<HWND> WindowsClippedFor(DWORD processId) { return WindowsMarkedFor(kClippedForProperty, processId); }

UniqueKernelHandle StartRegionWatcher() {
  // The watcher learns of our end through a handle to this process that it
  // inherits: unlike a process id, it cannot come to name another process.
  HANDLE self = nullptr;
  // Query access: the watcher reads our process id from it (the limited
  // right of Vista and later would not do on XP).
  constexpr DWORD kAccess = SYNCHRONIZE | PROCESS_QUERY_INFORMATION;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, kAccess, TRUE, 0))
    return UniqueKernelHandle();
  UniqueKernelHandle inheritable(self);
  char program[MAX_PATH] = {};
  if (!GetModuleFileNameA(nullptr, program, MAX_PATH)) return UniqueKernelHandle();
  const std::string arguments =
      std::string(kRegionWatcherSwitch) + " " + std::to_string(reinterpret_cast<std::uintptr_t>(self));
  // Only handles made inheritable are passed on: this one alone.
  ProgramStart how;
  how.inheritHandles = true;
  return StartProgram(program, arguments, how).process;
}

bool RunAsRegionWatcher(const char* commandLine) {
  const char* at = commandLine ? std::strstr(commandLine, kRegionWatcherSwitch) : nullptr;
  if (!at) return false;
  const auto value = std::strtoull(at + std::strlen(kRegionWatcherSwitch), nullptr, 10);
  UniqueKernelHandle watched(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(value)));
  const DWORD processId = GetProcessId(watched.get());
  if (processId == 0) return true;
  WaitForSingleObject(watched.get(), INFINITE);
  RestoreAfterEnd(processId);
  return true;
}

namespace {
LONG AbnormalEndBegun = 0;
// How long an abnormal end keeps asking slow targets for their regions back
// before it leaves them to the watcher, and the pause between two rounds.
constexpr DWORD kAbnormalEndRestoreBudgetMs = 1500;
constexpr DWORD kAbnormalEndRetryPauseMs = 30;
// A clip sent before the refusal has landed or was withdrawn by then: the
// send's bound, with room for the target's own reports while it clips.
constexpr DWORD kLastClipLandedMs = 2 * kCrossProcessSendTimeoutMs;
}  // namespace

bool EndingAbnormally() { return InterlockedCompareExchange(&AbnormalEndBegun, 0, 0) != 0; }

void RestoreRegionsBeforeAbnormalEnd() {
  if (InterlockedExchange(&AbnormalEndBegun, 1) != 0) return;
  // The main thread may be half way through work that clips a target: from
  // here on it cannot send a clip, and one it sent before lands (or is
  // withdrawn by the system) within one bounded send, so the rounds go on
  // at least that long to catch it.
  RefuseFurtherClips();
  // What the caption's actions changed needs no hook: it goes back at once.
  for (HWND window : WindowsChangedFor(GetCurrentProcessId())) {
    if (!IsHungAppWindow(window)) UndoTargetActions(window);
  }
  // Through our own hook, each request bounded. A target that is slow to
  // answer (its hook may be waiting on a report to our busy main thread) is
  // asked again while the budget lasts; whatever is still clipped after it
  // is left to the watcher, which acts once this process has ended.
  const DWORD begun = GetTickCount();
  for (;;) {
    const std::vector<HWND> left = WindowsClippedFor(GetCurrentProcessId());
    const DWORD elapsed = TicksSince(begun, GetTickCount());
    if (left.empty() && elapsed > kLastClipLandedMs) break;
    if (elapsed >= kAbnormalEndRestoreBudgetMs) break;
    for (HWND window : left)
      SendToTargetBounded(window, WM_FRAME_REGION, reinterpret_cast<WPARAM>(window), REGION_RESTORE, nullptr);
    // A hung target refuses at once: no busy loop while it stays hung.
    Sleep(kAbnormalEndRetryPauseMs);
  }
  if (Vitrio4XP) Vitrio4XP->UnbindHookLibrary();
}

void InstallAbnormalEndHandlers() {
  SetUnhandledExceptionFilter(OnUnhandledException);
  std::set_terminate(OnTerminate);
}

}  // namespace clarivex
