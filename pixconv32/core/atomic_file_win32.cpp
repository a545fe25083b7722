#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "atomic_file_platform.h"

namespace {

std::string describe(DWORD code) {
  char text[512] = {};
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                 code, 0, text, sizeof text, nullptr);
  std::string s(text, n);
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  if (s.empty()) s = "System error " + std::to_string(code) + ".";
  return s;
}

}  // namespace

std::string last_system_error() {
  const DWORD code = GetLastError();
  return code != 0 ? describe(code) : std::string(std::strerror(errno));
}

std::FILE* create_temp_file_beside(const std::string& path, std::string& tempPath,
                                   std::string& error) {
  const auto slash = path.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  char name[MAX_PATH] = {};
  // GetTempFileNameA creates the file, so the name cannot be taken meanwhile.
  if (GetTempFileNameA(folder.c_str(), "pcv", 0, name) == 0) {
    error = describe(GetLastError());
    return nullptr;
  }
  std::FILE* file = std::fopen(name, "wb");
  if (!file) {
    error = std::strerror(errno);
    DeleteFileA(name);
    return nullptr;
  }
  tempPath = name;
  return file;
}

bool replace_file(const std::string& from, const std::string& to, std::string& error) {
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    error = describe(GetLastError());
    return false;
  }
  return true;
}
