#include "shell/run_converter.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "common/data_folders_win.h"
#include "program_folder.h"
#include "win_handles.h"

namespace clarivex {

void RunConverter() {
  // By full path from our own folder: a bare name would be looked up in the
  // current folder first, where anyone could have put a "pixconv32.exe".
  const std::string converter = ProgramFolder() + "pixconv32.exe";
  // The converter writes below the folder it is given here: beside the
  // programs for a portable folder, the user's local folder otherwise. A
  // folder that cannot be made leaves the bitmaps missing, which the skin
  // loading then reports.
  const std::string& cacheFolder = ProgramDataFolders().cacheFolder;
  EnsureFolder(cacheFolder + kSkinBitmapFolder);
  SetEnvironmentVariableA(kCacheFolderVariable, cacheFolder.c_str());
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = converter.c_str();
  info.lpParameters = "quiet";
  info.nShow = SW_HIDE;
  if (!ShellExecuteExA(&info) || !info.hProcess) return;
  UniqueKernelHandle process(info.hProcess);
  // Wait without handling posted messages or input (no timer tick, no click
  // runs meanwhile), but do answer messages that other threads send: a new
  // process may send to every top-level window while it starts (Wine does),
  // and a plain wait would deadlock with the converter we wait for.
  HANDLE handles[] = {process.get()};
  while (MsgWaitForMultipleObjects(1, handles, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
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
