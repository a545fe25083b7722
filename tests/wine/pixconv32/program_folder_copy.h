// A throwaway program folder for pixconv32: a copy of the program in a new
// folder under the temporary directory (with a blank in its name), removed
// after the test.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "png_fixture.h"

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // The folder as Windows names it, without a trailing backslash.
  const std::string& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& relative) const;
  std::string Exe() const { return path_ + "\\pixconv32.exe"; }

  void WriteText(const std::string& relative, const std::string& text) const;
  void WritePng(const std::string& relative, const PngPicture& picture) const;
  void MakeFolder(const std::string& relative) const;
  // Names of the files and folders directly inside a folder, sorted.
  std::vector<std::string> Names(const std::string& relative) const;

 private:
  std::string path_;
};

// The command line that starts the copy with the given arguments.
std::string CommandLine(const ProgramFolder& folder, const std::string& arguments);
