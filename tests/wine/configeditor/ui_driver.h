// What the tests of the settings editor and the welcome notice add to the
// shared Wine test support: a working folder per run, file contents, controls
// by class, button clicks and states, and a stand-in for Clarivex's control
// window.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/win_handles.h"
#include "wine_test_support.h"

namespace clarivex::uitest {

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

// One of our programs, started in `folder` with `arguments`.
std::unique_ptr<testing::ChildProcess> StartProgram(const std::string& exeName, const std::string& arguments,
                                                    const std::string& folder);
// The program's form of `className` once it is shown, or null.
HWND WaitForShownForm(const testing::ChildProcess& program, const char* className);

// All descendants of `parent` of this window class, in creation order.
std::vector<HWND> FindControls(HWND parent, const char* className);
// A control's text asked of its own thread (WM_GETTEXT).
std::string TextOf(HWND window);

// Clicks a button as the mouse would; posted, so that a message box the
// click opens does not block the test.
void Click(HWND button);
bool IsChecked(HWND button);

// Keys typed on the X display as a user's keyboard would (xdotool key names:
// "Tab", "Return", "Escape", "alt+s"), into the window that has the focus.
void PressKeys(const std::string& keys);
// Makes `form` the active window; true once it is.
bool BringToFront(HWND form);
// The control that has the keyboard focus in `form`'s thread, or null.
HWND FocusOf(HWND form);

// A hidden top-level window of Clarivex's control window class in the test
// process: to the other programs, Clarivex is running.
class FakeControlWindow {
 public:
  FakeControlWindow();
  HWND Handle() const { return window_.get(); }

 private:
  UniqueWindow window_;
};

}  // namespace clarivex::uitest
