#include "shell/dpi_awareness.h"

#include <windows.h>

#include "common/win_handles.h"

namespace clarivex {

namespace {

// From the newer SDK headers, which the XP headers lack.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
constexpr int kPerMonitorDpiAware = 2;                                                 // PROCESS_PER_MONITOR_DPI_AWARE
constexpr DWORD kSearchSystemFolder = 0x00000800;                                      // LOAD_LIBRARY_SEARCH_SYSTEM32
constexpr HRESULT kAlreadySet = static_cast<HRESULT>(0x80070005);                      // E_ACCESSDENIED

using SetContextFn = BOOL(WINAPI*)(HANDLE);
using SetAwarenessFn = HRESULT(WINAPI*)(int);
using SetAwareFn = BOOL(WINAPI*)();

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

void BecomeDpiAware() {
  const HMODULE user32 = GetModuleHandleA("user32.dll");
  // Windows 10 1703 and later. A level the manifest already set cannot be
  // changed: the call then fails, and the manifest's level holds.
  if (const auto setContext = Lookup<SetContextFn>(user32, "SetProcessDpiAwarenessContext")) {
    if (setContext(kPerMonitorAwareV2) || GetLastError() == ERROR_ACCESS_DENIED) return;
  }
  // Windows 8.1 and later.
  {
    const UniqueModule shcore(LoadLibraryExA("shcore.dll", nullptr, kSearchSystemFolder));
    if (const auto setAwareness = Lookup<SetAwarenessFn>(shcore.get(), "SetProcessDpiAwareness")) {
      const HRESULT result = setAwareness(kPerMonitorDpiAware);
      if (SUCCEEDED(result) || result == kAlreadySet) return;
    }
  }
  // Windows Vista to 8: the system's density, for the whole desktop.
  if (const auto setAware = Lookup<SetAwareFn>(user32, "SetProcessDPIAware")) setAware();
}

}  // namespace clarivex
