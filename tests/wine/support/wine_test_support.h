// Helpers for tests that drive real programs under Wine through the Windows
// API: starting and ending processes, waiting while pumping messages, and
// finding windows and message boxes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "common/win_handles.h"

namespace clarivex::testing {

// The folder of the running test program, where every program of the build
// lies too ("...\bin\").
using ::clarivex::ProgramFolder;
std::string ProgramPath(const std::string& fileName);

// A process the test started; ended when the object goes out of scope, so a
// failing test leaves nothing behind.
class ChildProcess {
 public:
  // commandLine includes the program; workingDirectory may be empty.
  explicit ChildProcess(const std::string& commandLine, const std::string& workingDirectory = "",
                        WORD showWindow = SW_SHOWNORMAL);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return static_cast<bool>(process_); }
  // Why CreateProcess failed (0 when it did not).
  DWORD StartError() const { return startError_; }
  DWORD Id() const { return id_; }
  HANDLE Handle() const { return process_.get(); }
  // The exit code once the process has ended within the time, else nothing.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs);
  bool Running() const;

 private:
  UniqueKernelHandle process_;
  DWORD id_ = 0;
  DWORD startError_ = 0;
};

// Runs xdotool on the X display with these arguments (real pointer and
// keyboard input, routed by Wine exactly as a user's hand would be) and
// returns once it has finished, or false after timeoutMs. Wine starts a Unix
// program without a process handle to wait on, so without this wait the
// input of two calls could overtake each other or arrive after the test has
// moved on.
bool RunXdotool(const std::string& arguments, DWORD timeoutMs = 10000);

// Processes this thread's messages until the condition holds or the time is
// up; returns the condition's last value.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs);
void PumpFor(DWORD milliseconds);

// Makes window the foreground window and waits until it is. Wine hands the
// foreground to whichever window its X focus events name, and an event
// still on its way from an earlier activation can take it back a moment
// later, so the request is made again while the window is not foreground.
bool MakeForeground(HWND window, DWORD timeoutMs = 5000);

// The first top-level window of that class (and title, when given) and, when
// processId is not 0, of that process.
HWND FindTopLevel(const std::string& className, const char* title = nullptr, DWORD processId = 0);
HWND WaitForTopLevel(const std::string& className, const char* title, DWORD processId, DWORD timeoutMs);
// Every top-level window of a process, visible or not.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);

// A child window with this class and caption (searched through all levels).
HWND FindChild(HWND parent, const std::string& className, const std::string& caption);

std::string WindowText(HWND window);
std::string ClassName(HWND window);
RECT WindowRect(HWND window);
RECT ClientRectOnScreen(HWND window);

// The visible message box (#32770 dialog) of a process, its text, and a way
// to answer it.
HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs);
std::string MessageBoxText(HWND box);
void AnswerMessageBox(HWND box, int command = IDOK);

// Where the first icon of the notification area lies. Without a desktop
// shell Wine shows the icons in a window of its own.
std::optional<POINT> FirstTrayIcon();
// Left-clicks that icon with real pointer input.
bool ClickTrayIcon();

// The window region of a window as its bounding box, or nothing when it has
// no region.
std::optional<RECT> WindowRegionBox(HWND window);

// What the screen shows in a rectangle, colours only (0x00RRGGBB), row by row.
std::vector<std::uint32_t> ScreenPixels(const RECT& r);

}  // namespace clarivex::testing
