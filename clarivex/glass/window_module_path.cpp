#include "glass/window_module_path.h"

// psapi.dll's own GetModuleFileNameExW, which every Windows from 2000 on
// exports; with version 2 the Windows 7 headers would name kernel32's
// K32GetModuleFileNameExW instead, which older systems lack.
#ifndef PSAPI_VERSION
#define PSAPI_VERSION 1
#endif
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

// QueryFullProcessImageNameW (Vista and later), looked up once at run time
// so that the program still loads on XP.
using QueryImageNameEntry = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);

QueryImageNameEntry QueryImageName() {
  static const auto entry = reinterpret_cast<QueryImageNameEntry>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameW")));
  return entry;
}

}  // namespace

bool GetWindowModulePath(HWND window, wchar_t* path, DWORD size) {
  const auto instance = reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  UniqueKernelHandle process(OpenProcess(kModulePathAccess, FALSE, processId));
  if (!process) return false;
  if (GetModuleFileNameExW(process.get(), instance, path, size) != 0) return true;
  // The module list of a process of the other bitness is out of reach
  // (a 32-bit program seen from the 64-bit clarivex.exe lists only its
  // 64-bit system modules; the other way round, none): its program file
  // serves instead. XP has no such processes to look into.
  if (QueryImageNameEntry query = QueryImageName()) {
    DWORD length = size;
    if (query(process.get(), 0, path, &length)) return true;
  }
  return false;
}

}  // namespace clarivex
