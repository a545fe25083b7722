#include "atomic_file.h"

#include "atomic_file_platform.h"

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open(const std::string& path, std::string& error) {
  discard();
  path_ = path;
  file_ = create_temp_file_beside(path, tempPath_, error);
  if (!file_) {
    error = "Cannot create file \"" + path + "\". " + error;
    error_ = error;
    return false;
  }
  // Callers hand over whole files: each write goes to the system at once
  // instead of being cut into buffer-sized pieces.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  return true;
}

bool AtomicFile::write(const void* data, std::size_t size) {
  if (!file_) return false;
  if (size != 0 && std::fwrite(data, 1, size, file_) != size) {
    error_ = "Cannot write file \"" + path_ + "\". " + last_system_error();
    return false;
  }
  return true;
}

bool AtomicFile::commit(std::string& error) {
  if (!file_) {
    error = error_;
    return false;
  }
  const bool flushed = std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  std::string reason;
  if (!flushed || !closed) {
    error = "Cannot write file \"" + path_ + "\". " + last_system_error();
  } else if (!replace_file(tempPath_, path_, reason)) {
    error = "Cannot create file \"" + path_ + "\". " + reason;
  } else {
    tempPath_.clear();
    return true;
  }
  error_ = error;
  discard();
  return false;
}

void AtomicFile::discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    std::remove(tempPath_.c_str());
    tempPath_.clear();
  }
}
