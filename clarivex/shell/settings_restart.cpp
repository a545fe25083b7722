#include "shell/settings_restart.h"

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "program_folder.h"
#include "win_handles.h"

namespace clarivex {
namespace {

// Starts a program of our own folder; returns its process id, 0 when it did
// not start.
DWORD StartOwnProgram(const std::string& exeName, const std::string& arguments) {
  std::string commandLine = "\"" + ProgramFolder() + exeName + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return process.dwProcessId;
}

DWORD ParsePid(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text, &end, 10);
  return end != text && *end == L'\0' ? static_cast<DWORD>(value) : 0;
}

}  // namespace

bool StartSettingsEditorAndRestart() {
  const DWORD editor = StartOwnProgram("ClarivexConfig.exe", "");
  if (editor == 0) return false;
  StartOwnProgram("clarivex.exe", "--after-settings " + std::to_string(editor) + " " +
                                      std::to_string(GetCurrentProcessId()));
  return true;
}

void WaitIfStartedAfterSettings() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return;
  std::vector<UniqueKernelHandle> processes;
  if (count == 4 && std::wcscmp(arguments[1], kAfterSettingsArgument) == 0) {
    for (int i = 2; i < 4; ++i) {
      // A process that has ended already (or a bad number) is not waited for.
      if (const DWORD pid = ParsePid(arguments[i]))
        if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid)) processes.emplace_back(process);
    }
  }
  LocalFree(arguments);
  // No window exists yet, so nothing else needs answering while we wait.
  for (const UniqueKernelHandle& process : processes) WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace clarivex
