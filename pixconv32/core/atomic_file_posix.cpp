#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "atomic_file_platform.h"

std::string last_system_error() { return std::strerror(errno); }

std::FILE* create_temp_file_beside(const std::string& path, std::string& tempPath,
                                   std::string& error) {
  const auto slash = path.find_last_of('/');
  std::string pattern = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                        ".pixconv32-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = last_system_error();
    return nullptr;
  }
  // mkstemp makes the file private; the bitmap is an ordinary file.
  fchmod(fd, 0644);
  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    error = last_system_error();
    close(fd);
    unlink(pattern.c_str());
    return nullptr;
  }
  tempPath = pattern;
  return file;
}

bool replace_file(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = last_system_error();
    return false;
  }
  return true;
}
