// clvxhook32.exe: the 32-bit helper that the 64-bit clarivex.exe starts on
// 64-bit Windows. A hook library is only loaded into processes of its own
// bitness, so the 32-bit programs of the desktop need the 32-bit library's
// hook, set by a 32-bit program: this one. It binds ClarivexWM32.dll, and
// its one thread does nothing but pump messages, because Windows runs that
// hook for every 64-bit program in this thread, each of their sent messages
// waiting until it is taken (the hook passes those calls on at once). It
// unhooks and ends when the main program asks (WM_QUIT to this thread) or
// ends, whatever way.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/program_folder.h"
#include "common/win_handles.h"
#include "hooklib/hook_api.h"

namespace {

// The main program's process, from the command line; null when there is
// none.
HANDLE MainProcessOf(const char* commandLine) {
  const char* at = commandLine ? std::strstr(commandLine, clarivex::kHookHelperSwitch) : nullptr;
  if (!at) return nullptr;
  const auto value = std::strtoull(at + std::strlen(clarivex::kHookHelperSwitch), nullptr, 10);
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(value));
}

// Pumps this thread's messages until the main program's process ends or a
// WM_QUIT arrives.
void PumpUntilEnd(HANDLE mainProcess) {
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &mainProcess, FALSE, INFINITE, QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 1) return;  // ended, or the handle is not one
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const clarivex::UniqueKernelHandle mainProcess(MainProcessOf(commandLine));
  if (!mainProcess) {
    MessageBoxA(nullptr,
                "clvxhook32.exe is part of Clarivex: clarivex.exe starts it on 64-bit Windows so that 32-bit "
                "programs are decorated too. Start clarivex.exe instead.",
                "Clarivex", MB_OK | MB_ICONINFORMATION);
    return 2;
  }
  // The queue first, so that the main program's request to end can arrive
  // from now on.
  MSG message;
  PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  // By full path: a bare name would be looked up in the current folder too.
  const clarivex::UniqueModule library(LoadLibraryA((clarivex::ProgramFolder() + clarivex::kHookLibrary32File).c_str()));
  if (!library) return clarivex::kHookHelperCannotBind;
  const auto set =
      reinterpret_cast<clarivex::SetHookEntry>(GetProcAddress(library.get(), clarivex::kSetHookExport));
  const auto remove =
      reinterpret_cast<clarivex::RemoveHookEntry>(GetProcAddress(library.get(), clarivex::kRemoveHookExport));
  if (!set || !remove) return clarivex::kHookHelperCannotBind;
  set();
  PumpUntilEnd(mainProcess.get());
  remove();
  return 0;
}
