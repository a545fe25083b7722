#include "forms/modal.h"

#include <vector>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {
namespace {

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

void ShowModal(TForm& form) {
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&disabled));
  HWND previous = GetActiveWindow();
  for (HWND window : disabled) {
    if (window != form.Handle()) EnableWindow(window, FALSE);
  }
  form.Show();
  while (form.Visible() && !Application->Terminated()) {
    Application->ProcessMessages();
    if (form.Visible() && !Application->Terminated()) WaitMessage();
  }
  for (HWND window : disabled) {
    if (window != form.Handle() && IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
}

}  // namespace forms
