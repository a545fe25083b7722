#include "shell/package_check.h"

#include <windows.h>

#include "common/package_choice.h"

namespace clarivex {

namespace {

// A 32-bit program runs on 64-bit Windows under WOW64. IsWow64Process is
// looked up at run time: XP before its second service pack lacks it, and
// has no 64-bit sibling anyway.
bool WindowsIs64Bit() {
  if (sizeof(void*) == 8) return true;
  using IsWow64Entry = BOOL(WINAPI*)(HANDLE, PBOOL);
  const auto isWow64 = reinterpret_cast<IsWow64Entry>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "IsWow64Process")));
  BOOL wow64 = FALSE;
  return isWow64 && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace

bool ToldWrongPackage() {
  const WindowsPackage running = sizeof(void*) == 8 ? WindowsPackage::X64 : WindowsPackage::X86;
  const char* message = WrongPackageMessage(running, WindowsIs64Bit());
  if (!message) return false;
  MessageBoxA(nullptr, message, "Clarivex", MB_OK | MB_ICONINFORMATION);
  return true;
}

}  // namespace clarivex
