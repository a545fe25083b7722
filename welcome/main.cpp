// clvxwelcome: tells the user that Clarivex has started. The command line
// ("start" from Clarivex) is not read.
#include <windows.h>

#include "forms/application.h"
#include "welcome/welcome_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms::TApplication application;
  application.Initialize();
  application.SetTitle("ClarivexWelcome");
  try {
    application.CreateForm<clarivex::welcome::TForm1>();
  } catch (const std::exception& error) {
    application.HandleException(error);
    return 1;
  }
  application.Run();
  return 0;
}
