// clarivex.exe: creates the control window and the quit dialog and runs the
// message loop until the control window closes. Started with the watcher
// switch it is the main program's watcher instead (region_watcher.h).
#include <windows.h>

#include "common/protocol.h"
#include "common/win_handles.h"
#include "forms/application.h"
#include "shell/dpi_awareness.h"
#include "shell/package_check.h"
#include "shell/quit_dialog.h"
#include "shell/region_watcher.h"
#include "shell/settings_restart.h"
#include "shell/vitrio4xp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  // Before any window or screen density is looked at.
  clarivex::BecomeDpiAware();
  if (clarivex::RunAsRegionWatcher(commandLine)) return 0;
  if (clarivex::ToldWrongPackage()) return 0;
  // Started by "Settings...": wait, windowless, for the editor to close.
  clarivex::WaitIfStartedAfterSettings();

  // One main program at a time: a second would hook and decorate beside the
  // first. It leaves every window alone and says why it does not start.
  clarivex::UniqueKernelHandle instance(CreateMutexA(nullptr, FALSE, clarivex::kSingleInstanceMutex));
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    MessageBoxA(nullptr,
                "Clarivex is already running. Its icon is in the notification area; click it to quit Clarivex.",
                "Clarivex", MB_OK | MB_ICONINFORMATION);
    return 0;
  }

  clarivex::InstallAbnormalEndHandlers();
  forms::TApplication application;
  try {
    application.Initialize();
    application.SetTitle("Clarivex");
    application.CreateForm<clarivex::TVitrio4XP>();
    application.CreateForm<clarivex::TForm2>();
    application.Run();
  } catch (const std::exception& error) {
    // The program ends here: the targets get their regions back first.
    clarivex::RestoreRegionsBeforeAbnormalEnd();
    application.HandleException(error);
  }
  return 0;
}
