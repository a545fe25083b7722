// Runs the real clarivex.exe in the installed program folder and finds what
// it shows: the frames around other programs' windows.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "wine_test_support.h"

namespace clarivex::testing {

// The program folder that the test fixture installs beside the build.
std::string InstalledProgramFolder();

// Writes the settings file of the program folder (blur and lighting only;
// the font stays the default).
void WriteSettings(const std::string& folder, bool blur, bool lighting, int lightingNumber = 0);

class ClarivexSession {
 public:
  // Starts clarivex.exe of `folder`, in `workingFolder` when one is given
  // (else in `folder`) and, when asked to, waits until the start sequence
  // has hidden the control window.
  explicit ClarivexSession(const std::string& folder, bool waitForStart = true,
                           const std::string& workingFolder = "");
  ~ClarivexSession();

  bool Started() const { return started_; }
  DWORD ProcessId() const { return process_.Id(); }
  HWND ControlWindow() const { return control_; }
  ChildProcess& Process() { return process_; }

  // Visible frame panels (strips and backdrops) of the program.
  std::vector<HWND> VisiblePanels() const;
  // Every frame panel, visible or not.
  std::vector<HWND> AllPanels() const;

  // Clicks "Quit" in the quit dialog, opened the way the tray icon opens it.
  bool Quit(DWORD timeoutMs);

 private:
  ChildProcess process_;
  HWND control_ = nullptr;
  bool started_ = false;
};

// The visible windows below `target` in z-order, up to `count` of them.
std::vector<HWND> VisibleWindowsBelow(HWND target, std::size_t count);

}  // namespace clarivex::testing
