// Converts the PNG files of one folder into BMP files: the work behind the
// Convert button and the whole of a quiet run.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

#include "pixconv32/core/zpng_operation.h"

// Exit statuses of the converter.
constexpr int kExitOk = 0;
constexpr int kExitReadFailed = 3;   // a PNG could not be read
constexpr int kExitWriteFailed = 4;  // quiet mode: a BMP could not be written

// The title of the converter's windows and message boxes.
constexpr char kConverterTitle[] = "PixConvert32";

// Shows a message box over owner (none in a quiet run).
void ShowConverterMessage(HWND owner, const char* text, UINT icon = 0);

class FolderConversion {
 public:
  // fullNames: each BMP goes beside its PNG (the window); otherwise into
  // outputFolder, which ends with a backslash (a quiet run).
  FolderConversion(bool fullNames, std::string outputFolder) : fullNames_(fullNames), outputFolder_(std::move(outputFolder)) {}

  // Told "Convert <name>" before each file and "      to <bmp> - OK." after.
  std::function<void(const std::string&)> Report = [](const std::string&) {};
  // Owns the message boxes the run shows.
  HWND MessageOwner = nullptr;

  // Converts every PNG file directly inside directory, which becomes the
  // current directory. Throws forms::Exception when a BMP cannot be
  // written; ends the process when a PNG cannot be read.
  void ConvertDirectory(const std::string& directory);

 private:
  void ConvertFile(const std::string& entryName, const std::string& currentDir);

  bool fullNames_;
  std::string outputFolder_;
  ZpngOperation png_;
};
