// pixconv32: converts the PNG files of a directory into premultiplied 32-bit
// BMP files, with a window, or unattended with the single argument "quiet".
#include <windows.h>

#include <exception>

#include "forms/application.h"
#include "pixconv32/app/about_form.h"
#include "pixconv32/app/converter_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms::TApplication application;
  try {
    application.Initialize();
    application.SetTitle("PixConvert32");
    application.CreateForm<TForm1>();
    application.CreateForm<TForm2>();
    application.Run();
  } catch (const std::exception& error) {
    application.HandleException(error);
    return 1;
  }
  return Form1->ExitStatus;
}
