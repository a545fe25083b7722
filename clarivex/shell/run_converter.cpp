#include "shell/run_converter.h"

#include <windows.h>

#include <string>

#include "common/data_folders_win.h"
#include "shell/start_program.h"

namespace clarivex {

void RunConverter() {
  // The converter writes below the folder it is given here: beside the
  // programs for a portable folder, the user's local folder otherwise. A
  // folder that cannot be made leaves the bitmaps missing, which the skin
  // loading then reports.
  const std::string& cacheFolder = ProgramDataFolders().cacheFolder;
  EnsureFolder(cacheFolder + kSkinBitmapFolder);
  SetEnvironmentVariableA(kCacheFolderVariable, cacheFolder.c_str());
  StartedProgram converter = StartOwnProgram("pixconv32.exe", "quiet", ProgramStart{/*hidden=*/true});
  if (!converter) return;
  // Wait without handling posted messages or input (no timer tick, no click
  // runs meanwhile), but do answer messages that other threads send: a new
  // process may send to every top-level window while it starts (Wine does),
  // and a plain wait would deadlock with the converter we wait for.
  HANDLE handles[] = {converter.process.get()};
  while (MsgWaitForMultipleObjects(1, handles, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace clarivex
