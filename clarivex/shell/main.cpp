// clarivex.exe: creates the control window and the quit dialog and runs the
// message loop until the control window closes.
#include <windows.h>

#include "application.h"
#include "quit_dialog.h"
#include "settings_restart.h"
#include "vitrio4xp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  clarivex::WaitIfStartedAfterSettings();
  forms::TApplication application;
  try {
    application.Initialize();
    application.SetTitle("Clarivex");
    application.CreateForm<clarivex::TVitrio4XP>();
    application.CreateForm<clarivex::TForm2>();
    application.Run();
  } catch (const std::exception& error) {
    application.HandleException(error);
  }
  return 0;
}
