// The folder of the running executable, with a trailing backslash. Programs
// started and files opened next to ourselves are taken from here by full
// path, never found by search.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace clarivex {

inline std::string ProgramFolder() {
  std::vector<char> path(MAX_PATH);
  DWORD length;
  while ((length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size()) {
    path.resize(path.size() * 2);
  }
  const std::string file(path.data(), length);
  const auto slash = file.find_last_of('\\');
  return slash == std::string::npos ? std::string(".\\") : file.substr(0, slash + 1);
}

}  // namespace clarivex
