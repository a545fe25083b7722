#include "shell/settings_restart.h"

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/win_handles.h"
#include "shell/start_program.h"

namespace clarivex {
namespace {

DWORD ParsePid(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text, &end, 10);
  return end != text && *end == L'\0' ? static_cast<DWORD>(value) : 0;
}

}  // namespace

bool StartSettingsEditorAndRestart() {
  const StartedProgram editor = StartOwnProgram("ClarivexConfig.exe", "");
  if (!editor) return false;
  StartOwnProgram("clarivex.exe",
                  "--after-settings " + std::to_string(editor.id) + " " + std::to_string(GetCurrentProcessId()));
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
