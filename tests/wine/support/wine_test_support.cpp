#include "wine_test_support.h"

#include <algorithm>
#include <cstring>

namespace clarivex::testing {

std::string ProgramPath(const std::string& fileName) { return ProgramFolder() + fileName; }

ChildProcess::ChildProcess(const std::string& commandLine, const std::string& workingDirectory, WORD showWindow) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = showWindow;
  PROCESS_INFORMATION info{};
  std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back('\0');
  if (CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &info)) {
    // Wine starts a Unix program (xdotool's shell) without a process of its
    // own: no process handle, and the other fields hold leftovers, not
    // handles of ours. Closing the "thread handle" there once closed this
    // process's cached registry root, and every later registry read failed.
    if (!info.hProcess) return;
    process_.reset(info.hProcess);
    CloseHandle(info.hThread);
    id_ = info.dwProcessId;
    WaitForInputIdle(info.hProcess, 5000);
  } else {
    startError_ = GetLastError();
  }
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    TerminateProcess(process_.get(), 255);
    WaitForSingleObject(process_.get(), 5000);
  }
}

bool ChildProcess::Running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeoutMs) {
  if (!process_) return std::nullopt;
  const bool ended = PumpUntil([this] { return !Running(); }, timeoutMs);
  if (!ended) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.get(), &code);
  return code;
}

bool RunXdotool(const std::string& arguments, DWORD timeoutMs) {
  // The shell leaves a marker file once xdotool has ended; /tmp is Z:\tmp
  // for the Windows side.
  static int counter = 0;
  const std::string name = "clarivex-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
  const std::string marker = "Z:\\tmp\\" + name;
  DeleteFileA(marker.c_str());
  ChildProcess shell("/bin/sh -c \"/usr/bin/xdotool " + arguments + "; touch /tmp/" + name + "\"", "", SW_HIDE);
  const bool finished =
      PumpUntil([&] { return GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeoutMs);
  DeleteFileA(marker.c_str());
  return finished;
}

bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (condition()) return true;
    if (GetTickCount() - start > timeoutMs) return condition();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

bool MakeForeground(HWND window, DWORD timeoutMs) {
  constexpr DWORD kAskAgainEvery = 500;
  const DWORD start = GetTickCount();
  for (;;) {
    SetForegroundWindow(window);
    const DWORD left = timeoutMs - std::min(timeoutMs, GetTickCount() - start);
    if (PumpUntil([window] { return GetForegroundWindow() == window; }, std::min(left, kAskAgainEvery))) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
  }
}

void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT ClientRectOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

namespace {

struct ProcessWindowSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<ProcessWindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == s->processId) s->found.push_back(window);
  return TRUE;
}

struct ChildSearch {
  const std::string& className;
  const std::string& caption;
  HWND found;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<ChildSearch*>(param);
  if (_stricmp(ClassName(window).c_str(), s->className.c_str()) == 0 && WindowText(window) == s->caption) {
    s->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
  ProcessWindowSearch search{processId, {}};
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevel(const std::string& className, const char* title, DWORD processId) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, className.c_str(), title)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (processId == 0 || owner == processId) return window;
  }
  return nullptr;
}

HWND WaitForTopLevel(const std::string& className, const char* title, DWORD processId, DWORD timeoutMs) {
  HWND found = nullptr;
  PumpUntil([&] { return (found = FindTopLevel(className, title, processId)) != nullptr; }, timeoutMs);
  return found;
}

HWND FindChild(HWND parent, const std::string& className, const std::string& caption) {
  ChildSearch search{className, caption, nullptr};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs) {
  HWND box = nullptr;
  PumpUntil(
      [&] {
        for (HWND w : TopLevelWindowsOf(processId)) {
          if (ClassName(w) == "#32770" && IsWindowVisible(w)) {
            box = w;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return box;
}

std::string MessageBoxText(HWND box) {
  // The message is the static control with the longest text (the icon is a
  // static without text).
  std::string best;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_stricmp(ClassName(child).c_str(), "Static") == 0) {
      const std::string text = WindowText(child);
      if (text.size() > best.size()) best = text;
    }
  }
  return best;
}

void AnswerMessageBox(HWND box, int command) { PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(command), 0); }

std::optional<POINT> FirstTrayIcon() {
  HWND tray = FindWindowA(nullptr, "Wine System Tray");
  if (!tray) return std::nullopt;
  // Wine's tray is a window of fixed width that lines its icons up from the
  // left, and drops the icon of a program that has ended.
  const RECT r = ClientRectOnScreen(tray);
  return POINT{r.left + 9, (r.top + r.bottom) / 2};
}

bool ClickTrayIcon() {
  const std::optional<POINT> icon = FirstTrayIcon();
  if (!icon) return false;
  SetCursorPos(icon->x, icon->y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  return SendInput(2, clicks, sizeof(INPUT)) == 2;
}

std::optional<RECT> WindowRegionBox(HWND window) {
  UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  const int kind = GetWindowRgn(window, region.get());
  if (kind == ERROR || kind == 0) return std::nullopt;
  RECT box{};
  GetRgnBox(region.get(), &box);
  return box;
}

std::vector<std::uint32_t> ScreenPixels(const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ previous = SelectObject(dc.get(), bitmap.get());
  {
    WindowDc screen(nullptr);
    BitBlt(dc.get(), 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
  }
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  SelectObject(dc.get(), previous);
  for (std::uint32_t& p : pixels) p &= 0x00FFFFFFu;
  return pixels;
}

}  // namespace clarivex::testing
