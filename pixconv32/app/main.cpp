// pixconv32: converts the PNG files of a directory into premultiplied 32-bit
// BMP files, with a window, or unattended with the single argument "quiet".
#include <windows.h>

#include <exception>

#include "forms/application.h"
#include "pixconv32/app/about_form.h"
#include "pixconv32/app/converter_form.h"
#include "pixconv32/app/folder_conversion.h"
#include "pixconv32/app/quiet_run.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The quiet run shows no window and needs none of the window machinery,
  // which would be most of its time under Wine.
  if (QuietRunAsked()) return RunQuiet();
  forms::TApplication application;
  try {
    application.Initialize();
    application.SetTitle(kConverterTitle);
    application.CreateForm<TForm1>();
    application.CreateForm<TForm2>();
    application.Run();
  } catch (const std::exception& error) {
    application.HandleException(error);
    return 1;
  }
  return kExitOk;
}
