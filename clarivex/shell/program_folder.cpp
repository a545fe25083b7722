/*
 * Reads the running executable's full path into a growing buffer and keeps everything up to and
 * including its last backslash.
 */
#include "program_folder.h"

#include <windows.h>

#include <vector>

namespace clarivex {

std::string ProgramFolder() {
  std::vector<char> path(MAX_PATH);
  DWORD length;
  // A return equal to the buffer size means the path was cut short, so the buffer doubles until it
  // fits.
  while ((length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()) {
    path.resize(path.size() * 2);
  }
  std::string folder(path.data(), length);
  // With no backslash, npos + 1 wraps to 0 and the result is empty.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

}  // namespace clarivex
