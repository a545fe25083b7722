#include "shell/settings_restart.h"

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/win_handles.h"
#include "shell/start_program.h"

namespace clarivex {
namespace {

// This process's command line split into arguments, owned.
class CommandLineArguments {
 public:
  CommandLineArguments() : arguments_(CommandLineToArgvW(GetCommandLineW(), &count_)) {}
  ~CommandLineArguments() { LocalFree(arguments_); }
  CommandLineArguments(const CommandLineArguments&) = delete;
  CommandLineArguments& operator=(const CommandLineArguments&) = delete;

  // The two process ids after the switch, when the command line is
  // "--after-settings EDITOR_PID CLARIVEX_PID".
  const wchar_t* const* AfterSettingsPids() const {
    return arguments_ && count_ == 4 && std::wcscmp(arguments_[1], kAfterSettingsArgument) == 0 ? arguments_ + 2
                                                                                                 : nullptr;
  }

 private:
  int count_ = 0;
  LPWSTR* arguments_;
};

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
  std::vector<UniqueKernelHandle> processes;
  const CommandLineArguments arguments;
  if (const wchar_t* const* pids = arguments.AfterSettingsPids()) {
    for (int i = 0; i < 2; ++i) {
      // A process that has ended already (or a bad number) is not waited for.
      if (const DWORD pid = ParsePid(pids[i]))
        if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid)) processes.emplace_back(process);
    }
  }
  // No window exists yet, so nothing else needs answering while we wait.
  for (const UniqueKernelHandle& process : processes) WaitForSingleObject(process.get(), INFINITE);
}

bool StartedAfterSettings() { return CommandLineArguments().AfterSettingsPids() != nullptr; }

}  // namespace clarivex
