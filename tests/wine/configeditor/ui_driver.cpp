/*
 * Implements the configuration-editor test helpers. TempFolder makes a folder per instance and,
 * when destroyed, deletes the entries Entries lists before removing the folder. StartProgram
 * builds a quoted command line and hands it to ChildProcess with the working folder. The window
 * helpers query other processes with SendMessageTimeoutA, so a hung program costs the test at most
 * five seconds per call instead of stalling it. BringToFront and PressKeys work together: keys go
 * to whichever X window has the keyboard, so the form must own it first.
 */
#include "ui_driver.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "common/protocol.h"

namespace clarivex::uitest {

TempFolder::TempFolder() {
  char base[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, base);
  // Shared by all instances in the process, so each folder differs even within one process id:
  // process 412's second folder ends in "-412-2".
  static int counter = 0;
  path_ = std::string(base) + "clarivex-ui-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++counter);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
  for (const std::string& name : Entries()) {
    const std::string file = File(name);
    // A read-only file cannot be deleted, so its attributes are reset first.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(file.c_str());
  }
  RemoveDirectoryA(path_.c_str());
}

std::vector<std::string> TempFolder::Entries() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path_ + "\\*").c_str(), &data);
  // A missing or unreadable folder yields an empty list.
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::unique_ptr<testing::ChildProcess> StartProgram(const std::string& exeName, const std::string& arguments,
                                                    const std::string& folder) {
  std::string commandLine = "\"" + testing::ProgramPath(exeName) + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  return std::make_unique<testing::ChildProcess>(commandLine, folder);
}

HWND WaitForShownForm(const testing::ChildProcess& program, const char* className) {
  HWND form = nullptr;
  // Polls for up to 10000 ms until the form exists and is visible.
  testing::PumpUntil(
      [&] {
        form = testing::FindTopLevel(className, nullptr, program.Id());
        return form && IsWindowVisible(form);
      },
      10000);
  // Checked again because the wait may end by timeout with the form found but still hidden.
  return form && IsWindowVisible(form) ? form : nullptr;
}

namespace {

struct ControlSearch {
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectControl(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ControlSearch*>(param);
  // Class names are compared without regard to case; returning TRUE keeps the enumeration going,
  // so every match is collected.
  if (_stricmp(testing::ClassName(window).c_str(), search->className) == 0) search->found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> FindControls(HWND parent, const char* className) {
  ControlSearch search{className, {}};
  EnumChildWindows(parent, CollectControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  DWORD_PTR copied = 0;
  // Text longer than the 1024-byte buffer is cut; on timeout the zeroed buffer gives an empty
  // string.
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  return std::string(text);
}

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void PressKeys(const std::string& keys) { testing::RunXdotool("key --delay 20 " + keys); }

bool BringToFront(HWND form) {
  if (!testing::MakeForeground(form)) return false;
  // Wine's window list can name the form foreground while the request that
  // gives its X window the keyboard still waits in the editor's X queue;
  // keys typed meanwhile reach the window that had it. Wait until the
  // display agrees (Wine names each top-level window's X window in a
  // property).
  const auto xWindow = reinterpret_cast<std::uintptr_t>(GetPropA(form, "__wine_x11_whole_window"));
  // Without the property there is no X window to wait for, and the foreground change alone counts.
  if (xWindow == 0) return true;
  return testing::RunXdotool("windowfocus --sync " + std::to_string(xWindow), 5000);
}

HWND FocusOf(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Null also when the thread's GUI state cannot be read.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  // On timeout state stays 0, which reads as unchecked.
  SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
  return state == BST_CHECKED;
}

FakeControlWindow::FakeControlWindow() {
  // The class is registered once per process; later instances reuse it.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kControlWindowClass;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  // Without WS_VISIBLE the popup stays hidden; its tool-window style keeps it off the taskbar.
  window_.reset(CreateWindowExA(WS_EX_TOOLWINDOW, kControlWindowClass, "Clarivex", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr));
}

}  // namespace clarivex::uitest
