// A file that appears whole or not at all: bytes go to a temporary file in
// the target's folder, and commit() moves it over the target (replacing an
// existing file). Without commit() the temporary file is removed. Writes are
// not buffered: write a file in as few calls as possible.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  bool open(const std::string& path, std::string& error);
  bool write(const void* data, std::size_t size);
  bool commit(std::string& error);
  const std::string& last_error() const { return error_; }

 private:
  void discard();

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string tempPath_;
  std::string error_;
};
