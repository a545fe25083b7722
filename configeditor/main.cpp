// ClarivexConfig: edits the settings that Clarivex reads when it starts.
#include <windows.h>

#include "configeditor/settings_form.h"
#include "forms/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms::TApplication application;
  application.Initialize();
  application.SetTitle("Clarivex Setting");
  try {
    application.CreateForm<clarivex::config::TForm1>();
  } catch (const std::exception& error) {
    application.HandleException(error);
    return 1;
  }
  application.Run();
  return 0;
}
