#include "ui_driver.h"

#include <fstream>
#include <iterator>

#include "protocol.h"

namespace clarivex::uitest {
namespace {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\'));
}

struct EnumState {
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectByClass(HWND window, LPARAM state) {
  auto* s = reinterpret_cast<EnumState*>(state);
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, s->className) == 0) s->found.push_back(window);
  return TRUE;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
    // Keep our own windows answering while we wait.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(20);
  }
}

TempFolder::TempFolder() {
  char base[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, base);
  static int counter = 0;
  path_ = std::string(base) + "clarivex-ui-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++counter);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
  for (const std::string& name : Entries()) {
    const std::string file = File(name);
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(file.c_str());
  }
  RemoveDirectoryA(path_.c_str());
}

std::vector<std::string> TempFolder::Entries() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path_ + "\\*").c_str(), &data);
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

RunningProgram::RunningProgram(const std::string& exeName, const std::string& arguments, const std::string& folder) {
  std::string commandLine = "\"" + ProgramFolder() + "\\" + exeName + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                     &info)) {
    CloseHandle(info.hThread);
    process_.reset(info.hProcess);
    id_ = info.dwProcessId;
  }
}

RunningProgram::~RunningProgram() {
  if (!process_ || WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0) return;
  for (HWND window : TopLevelWindows("TForm1", false)) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.get(), 3000) != WAIT_OBJECT_0) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 3000);
  }
}

bool RunningProgram::WaitForExit(DWORD timeoutMs) {
  return process_ && WaitUntil([&] { return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }, timeoutMs);
}

std::vector<HWND> RunningProgram::TopLevelWindows(const char* className, bool visibleOnly) const {
  EnumState state{className, {}};
  EnumWindows(CollectByClass, reinterpret_cast<LPARAM>(&state));
  std::vector<HWND> mine;
  for (HWND window : state.found) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == id_ && (!visibleOnly || IsWindowVisible(window))) mine.push_back(window);
  }
  return mine;
}

HWND RunningProgram::WaitForWindow(const char* className, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const std::vector<HWND> windows = TopLevelWindows(className, true);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

HWND RunningProgram::WaitForDialog(DWORD timeoutMs) { return WaitForWindow("#32770", timeoutMs); }

std::vector<HWND> FindControls(HWND parent, const char* className) {
  EnumState state{className, {}};
  EnumChildWindows(parent, CollectByClass, reinterpret_cast<LPARAM>(&state));
  return state.found;
}

HWND FindControl(HWND parent, const char* className, const std::string& caption) {
  for (HWND control : FindControls(parent, className)) {
    if (TextOf(control) == caption) return control;
  }
  return nullptr;
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  return std::string(text);
}

std::string MessageBoxText(HWND box) {
  std::string text;
  for (HWND label : FindControls(box, "Static")) {
    const std::string part = TextOf(label);
    if (part.empty()) continue;
    if (!text.empty()) text += "\n";
    text += part;
  }
  return text;
}

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
  return state == BST_CHECKED;
}

void Answer(HWND dialog, int command) { PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0); }

FakeControlWindow::FakeControlWindow() {
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kControlWindowClass;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
  window_.reset(CreateWindowExA(WS_EX_TOOLWINDOW, kControlWindowClass, "Clarivex", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr));
}

}  // namespace clarivex::uitest
