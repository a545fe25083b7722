#include "glass/window_module_path.h"

#include <psapi.h>

#include "common/win_handles.h"

namespace clarivex {

namespace {

// PROCESS_ALL_ACCESS as the Windows 2000/XP headers define it (newer headers
// define a wider mask). The module path needs only query and read access,
// but a process that refuses all access is one whose windows the engine
// leaves undecorated (other users' and elevated programs): asking for less
// would change which windows are adopted.
constexpr DWORD kModulePathAccess = 0x001F0FFF;

}  // namespace

bool GetWindowModulePath(HWND window, wchar_t* path, DWORD size) {
  const auto instance = reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  UniqueKernelHandle process(OpenProcess(kModulePathAccess, FALSE, processId));
  if (!process) return false;
  return GetModuleFileNameExW(process.get(), instance, path, size) != 0;
}

}  // namespace clarivex
