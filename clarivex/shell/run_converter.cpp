#include "run_converter.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "program_folder.h"
#include "win_handles.h"

namespace clarivex {

void RunConverter() {
  // By full path from our own folder: a bare name would be looked up in the
  // current folder first, where anyone could have put a "pixconv32.exe".
  const std::string converter = ProgramFolder() + "pixconv32.exe";
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = converter.c_str();
  info.lpParameters = "quiet";
  info.nShow = SW_HIDE;
  if (!ShellExecuteExA(&info) || !info.hProcess) return;
  UniqueKernelHandle process(info.hProcess);
  WaitForSingleObject(process.get(), INFINITE);
}

void StartWelcomeNotice() {
  std::string commandLine = "\"" + ProgramFolder() + "clvxwelcome.exe\" start";
  std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace clarivex
