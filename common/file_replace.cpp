// The platform-specific parts are the unique sibling file and the final move
// over the target; writing and cleaning up are the same everywhere.
#include "common/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include <windows.h>

#include "common/windows_error.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace clarivex {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

FileReplaceResult Failed(FileReplaceStep step, std::string systemReason) {
  return FileReplaceResult{step, std::move(systemReason)};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  // Keep the separator of a root ("/", "C:\\"): without it the name means
  // something else.
  if (slash == 0 || path[slash - 1] == ':') return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

// CreateSiblingFile creates and opens (binary, for writing) a new file with a
// unique name in the folder of `path`; MoveOver moves it over `path`,
// replacing what is there.
#ifdef _WIN32
FileReplaceResult CreateSiblingFile(const std::string& path, std::string& name, UniqueFile& file) {
  char buffer[MAX_PATH] = {};
  // GetTempFileNameA creates the file, so the name cannot be taken meanwhile.
  if (GetTempFileNameA(FolderOf(path).c_str(), "clv", 0, buffer) == 0) {
    return Failed(FileReplaceStep::CreateTemporary, WindowsErrorText(GetLastError()));
  }
  name = buffer;
  file.reset(std::fopen(buffer, "wb"));
  if (!file) return Failed(FileReplaceStep::OpenTemporary, std::strerror(errno));
  return {};
}

FileReplaceResult MoveOver(const std::string& from, const std::string& to) {
  // A read-only file is one the user wants kept as it is. Windows refuses to
  // replace it, but Wine's MoveFileExA replaces it all the same, so ask first.
  const DWORD attributes = GetFileAttributesA(to.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    return Failed(FileReplaceStep::ReplaceTarget, WindowsErrorText(ERROR_ACCESS_DENIED));
  }
  // Another program reading the target at this moment (a virus scanner, an
  // indexer, a program that reads its settings) holds it open without
  // allowing it to be replaced, for a moment as a rule: try again for a
  // while before giving up.
  constexpr DWORD kHeldRetryMs = 50;
  constexpr int kHeldRetries = 40;  // two seconds in all
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    if (!held || attempt == kHeldRetries) return Failed(FileReplaceStep::ReplaceTarget, WindowsErrorText(error));
    Sleep(kHeldRetryMs);
  }
}
#else
std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileReplaceResult CreateSiblingFile(const std::string& path, std::string& name, UniqueFile& file) {
  const std::string prefix = FolderOf(path) + "/." + BaseNameOf(path) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + std::to_string(getpid()) + "." + std::to_string(attempt);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      file.reset(fdopen(fd, "wb"));
      if (file) return {};
      const int error = errno;
      close(fd);
      return Failed(FileReplaceStep::OpenTemporary, std::strerror(error));
    }
    if (errno != EEXIST) break;
  }
  name.clear();
  return Failed(FileReplaceStep::CreateTemporary, std::strerror(errno));
}

FileReplaceResult MoveOver(const std::string& from, const std::string& to) {
  // The same rule as on Windows: a file nobody may write to is kept as it
  // is, though rename() would replace it.
  struct stat target {};
  if (stat(to.c_str(), &target) == 0 && S_ISREG(target.st_mode) && (target.st_mode & 0222) == 0) {
    return Failed(FileReplaceStep::ReplaceTarget, std::strerror(EACCES));
  }
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return Failed(FileReplaceStep::ReplaceTarget, std::strerror(errno));
}
#endif

// The sibling file, removed again unless it has been moved into place.
class PendingFile {
 public:
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    file_.reset();
    if (!committed_ && !name_.empty()) std::remove(name_.c_str());
  }
  std::string& name() { return name_; }
  UniqueFile& file() { return file_; }
  void Commit() { committed_ = true; }

 private:
  std::string name_;
  UniqueFile file_;
  bool committed_ = false;
};

FileReplaceResult WriteWhole(UniqueFile& file, std::string_view contents) {
  // Unbuffered: the contents go to the system in one write instead of being
  // cut into buffer-sized pieces.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  if (std::fwrite(contents.data(), 1, contents.size(), file.get()) != contents.size() ||
      std::fflush(file.get()) != 0) {
    return Failed(FileReplaceStep::WriteTemporary, std::strerror(errno));
  }
  // fclose reports late write errors, so it is checked rather than left to the owner.
  if (std::fclose(file.release()) != 0) return Failed(FileReplaceStep::WriteTemporary, std::strerror(errno));
  return {};
}

}  // namespace

std::string FileReplaceResult::Describe() const {
  const char* what = "";
  switch (step) {
    case FileReplaceStep::Done:
      return {};
    case FileReplaceStep::CreateTemporary:
      what = "cannot create a file in the folder";
      break;
    case FileReplaceStep::OpenTemporary:
      what = "cannot open the new file";
      break;
    case FileReplaceStep::WriteTemporary:
      what = "cannot write the new file";
      break;
    case FileReplaceStep::ReplaceTarget:
      what = "cannot replace the file";
      break;
  }
  return std::string(what) + ": " + systemReason;
}

FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view contents) {
  PendingFile sibling;
  FileReplaceResult result = CreateSiblingFile(path, sibling.name(), sibling.file());
  if (!result.ok()) return result;
  result = WriteWhole(sibling.file(), contents);
  if (!result.ok()) return result;
  result = MoveOver(sibling.name(), path);
  if (result.ok()) sibling.Commit();
  return result;
}

}  // namespace clarivex
