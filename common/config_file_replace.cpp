// The only platform-specific part of the settings file: a unique sibling file
// name and the final move over the old file.
#include "config_file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace clarivex {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  // Keep the separator of a root ("/", "C:\\"): without it the name means
  // something else.
  if (slash == 0 || path[slash - 1] == ':') return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

std::string ErrnoText(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

// CreateSiblingFile creates an empty file with a unique name in the folder of
// `path`; MoveOver moves it over `path`, replacing what is there.
#ifdef _WIN32
std::string LastErrorText(const char* what, DWORD error) {
  char text[512] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      error, 0, text, sizeof text, nullptr);
  std::string message(text, length);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
    message.pop_back();
  }
  if (message.empty()) message = "error " + std::to_string(error);
  return std::string(what) + ": " + message;
}

bool CreateSiblingFile(const std::string& path, std::string& name, std::string& reason) {
  char buffer[MAX_PATH] = {};
  if (GetTempFileNameA(FolderOf(path).c_str(), "cfg", 0, buffer) == 0) {
    reason = LastErrorText("cannot create a file in the folder", GetLastError());
    return false;
  }
  name = buffer;
  return true;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& reason) {
  // A read-only file is one the user wants kept as it is. Windows refuses to
  // replace it; Wine, run by an administrator, would not, so ask first.
  const DWORD attributes = GetFileAttributesA(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    reason = LastErrorText("cannot replace the file", ERROR_ACCESS_DENIED);
    return false;
  }
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  reason = LastErrorText("cannot replace the file", GetLastError());
  return false;
}
#else
std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CreateSiblingFile(const std::string& path, std::string& name, std::string& reason) {
  const std::string prefix = FolderOf(path) + "/." + BaseNameOf(path) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + std::to_string(getpid()) + "." + std::to_string(attempt);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      close(fd);
      return true;
    }
    if (errno != EEXIST) break;
  }
  reason = ErrnoText("cannot create a file in the folder", errno);
  return false;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& reason) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  reason = ErrnoText("cannot replace the file", errno);
  return false;
}
#endif

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The sibling file, removed again unless it has been moved into place.
class PendingFile {
 public:
  explicit PendingFile(std::string name) : name_(std::move(name)) {}
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (!committed_) std::remove(name_.c_str());
  }
  const std::string& name() const { return name_; }
  void Commit() { committed_ = true; }

 private:
  std::string name_;
  bool committed_ = false;
};

bool WriteWhole(const std::string& name, std::string_view contents, std::string& reason) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "wb"));
  if (!file) {
    reason = ErrnoText("cannot open the new file", errno);
    return false;
  }
  if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size() ||
      std::fflush(file.get()) != 0) {
    reason = ErrnoText("cannot write the new file", errno);
    return false;
  }
  // fclose reports late write errors, so it is checked rather than left to the owner.
  if (std::fclose(file.release()) != 0) {
    reason = ErrnoText("cannot write the new file", errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view contents, std::string& reason) {
  std::string siblingName;
  if (!CreateSiblingFile(path, siblingName, reason)) return false;
  PendingFile sibling(siblingName);
  if (!WriteWhole(sibling.name(), contents, reason)) return false;
  if (!MoveOver(sibling.name(), path, reason)) return false;
  sibling.Commit();
  return true;
}

}  // namespace clarivex
