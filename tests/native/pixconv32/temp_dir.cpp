/*
 * Creates a uniquely named empty folder under the system temp directory, and removes it with
 * everything in it on destruction.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <stdexcept>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pixconv32-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
