// Driving our programs from outside, as a user or a screen reader would: start
// one in a folder of its own, find its windows and controls by class and
// caption, read their states, and answer its message boxes.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win_handles.h"

namespace clarivex::uitest {

// Polls `done` until it holds or `timeoutMs` has passed; true if it held.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

// A new empty folder under the temporary folder, removed with its files.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }
  // Names of the files in the folder.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// One of our programs (found next to the test executable) started in
// `folder`; ended on destruction if it is still running.
class RunningProgram {
 public:
  RunningProgram(const std::string& exeName, const std::string& arguments, const std::string& folder);
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return static_cast<bool>(process_); }
  bool WaitForExit(DWORD timeoutMs = 10000);
  // The program's visible top-level window of `className`, waited for.
  HWND WaitForWindow(const char* className, DWORD timeoutMs = 10000);
  // A visible dialog box of the program ("#32770"): a message box or a
  // common dialog. Null if none appeared in time.
  HWND WaitForDialog(DWORD timeoutMs = 10000);
  std::vector<HWND> TopLevelWindows(const char* className, bool visibleOnly) const;

 private:
  UniqueKernelHandle process_;
  DWORD id_ = 0;
};

// The descendant of `parent` with this window class and caption, or null.
HWND FindControl(HWND parent, const char* className, const std::string& caption);
// All descendants of `parent` of this window class.
std::vector<HWND> FindControls(HWND parent, const char* className);
std::string TextOf(HWND window);
// The texts of a message box's static controls, joined by line breaks.
std::string MessageBoxText(HWND box);

// Clicks a button as the mouse would; posted, so that a message box the
// click opens does not block the test.
void Click(HWND button);
bool IsChecked(HWND button);
// Answers a dialog box with OK or Cancel.
void Answer(HWND dialog, int command);

// A hidden top-level window of Clarivex's control window class in the test
// process: to the other programs, Clarivex is running.
class FakeControlWindow {
 public:
  FakeControlWindow();
  HWND Handle() const { return window_.get(); }
  void Destroy() { window_.reset(); }

 private:
  UniqueWindow window_;
};

}  // namespace clarivex::uitest
