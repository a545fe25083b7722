// The class library's errors. A handler that throws one ends there; the
// message loop shows the text in the application's error box.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
 public:
  explicit EFOpenError(const std::string& path)
      : Exception("Cannot open file \"" + path + "\". The system cannot find the file specified.") {}
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  explicit EFCreateError(const std::string& path) : Exception("Cannot create file \"" + path + "\".") {}
};

// A file that is not a bitmap this library understands.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic(const std::string& path, const std::string& why)
      : Exception("Bitmap image is not valid: \"" + path + "\" (" + why + ").") {}
};

}  // namespace forms
