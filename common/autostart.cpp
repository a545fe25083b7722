#include "common/autostart.h"

#include <windows.h>

namespace clarivex {

std::string AutostartCommand(const std::string& programFolder) {
  return "\"" + programFolder + "clarivex.exe\"";
}

bool AutostartEnabled() {
  // RegGetValueA would do this in one call, but Windows XP has none.
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  DWORD type = 0;
  const LSTATUS status = RegQueryValueExA(key, kRunValueName, nullptr, &type, nullptr, nullptr);
  RegCloseKey(key);
  // A command line, as the registry's own run-at-logon reader takes it.
  return status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ);
}

bool SetAutostart(bool enabled, const std::string& programFolder) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  LSTATUS status;
  if (enabled) {
    const std::string command = AutostartCommand(programFolder);
    status = RegSetValueExA(key, kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                            static_cast<DWORD>(command.size() + 1));
  } else {
    status = RegDeleteValueA(key, kRunValueName);
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace clarivex
