// Runs the real clarivex.exe in the installed program folder and finds what
// it shows: the frames around other programs' windows.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wine_test_support.h"

namespace clarivex::testing {

// The program folder that the test fixture installs beside the build.
std::string InstalledProgramFolder();

// Writes the settings file of the program folder (blur and lighting; the
// font stays the default), followed by `moreLines` (each ending in CR LF).
void WriteSettings(const std::string& folder, bool blur, bool lighting, int lightingNumber = 0,
                   const std::string& moreLines = "");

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

// Right-clicks the tray icon with the real pointer.
void RightClickTrayIcon();
// Right-clicks the tray icon with the real pointer and chooses the item of
// the session's tray menu with this mnemonic; true once the menu closed.
bool ChooseFromTrayMenu(const ClarivexSession& session, char mnemonic);

// A puppet window of another process, captioned, 260 x 180 at (x, y).
struct Puppet {
  std::unique_ptr<ChildProcess> process;
  HWND window = nullptr;
};
Puppet StartPuppet(const std::string& title, int x, int y);

// The window has a region (the hook clipped its caption).
bool Clipped(HWND window);
// A visible frame panel of the session lies across the target's caption,
// where the caption strip belongs.
bool Framed(const ClarivexSession& session, HWND target);
bool Decorated(const ClarivexSession& session, HWND target);
// A user's resize: the target reports it as restored, which adopts a window
// that has no frame.
void Nudge(HWND target);
// Waits until the session decorates the target. An event that arrives while
// the engine is adopting another window (the welcome notice, a puppet
// started just before) is dropped, so the target is nudged again each second.
bool BecomesDecorated(const ClarivexSession& session, HWND target);
// How many of the session's visible frame panels lie exactly at one of
// `places`.
int VisiblePanelsAt(const ClarivexSession& session, const std::vector<RECT>& places);

// The session's visible panels lying exactly where `expected(i, targetRect)`
// puts strip i, strip 0 to 3; waits up to timeoutMs until all four are there.
std::vector<HWND> StripsWhere(const ClarivexSession& session, HWND target,
                              const std::function<RECT(int, const RECT&)>& expected, DWORD timeoutMs);

// The visible windows below `target` in z-order, up to `count` of them.
std::vector<HWND> VisibleWindowsBelow(HWND target, std::size_t count);

}  // namespace clarivex::testing
