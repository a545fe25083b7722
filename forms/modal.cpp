/*
 * Builds modal dialog designs, centres a dialog over its owner and runs a modal loop: ShowModal
 * disables the thread's visible enabled windows, pumps messages until the form hides or the
 * application ends, then re-enables those same windows and reactivates the one active before.
 */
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

TFormDesign ModalDialogDesign(const char* className, const std::string& caption, int clientWidth, int clientHeight) {
  TFormDesign design;
  design.className = className;
  design.caption = caption;
  design.clientWidth = clientWidth;
  design.clientHeight = clientHeight;
  design.borderStyle = TBorderStyle::Dialog;
  design.minimizeBox = false;
  design.maximizeBox = false;
  return design;
}

void PlaceOver(TForm& dialog, TForm& owner) {
  SetWindowLongPtrA(dialog.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner.Handle()));
  RECT over{};
  GetWindowRect(owner.Handle(), &over);
  RECT self{};
  GetWindowRect(dialog.Handle(), &self);
  // Centres by halving the size difference: an owner 800 wide at left 100 and a dialog 300 wide
  // give x = 100 + 250 = 350.
  SetWindowPos(dialog.Handle(), nullptr, over.left + ((over.right - over.left) - (self.right - self.left)) / 2,
               over.top + ((over.bottom - over.top) - (self.bottom - self.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowModal(TForm& form) {
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&disabled));
  HWND previous = GetActiveWindow();
  for (HWND window : disabled) {
    // The form itself stays enabled even if it was collected, so it keeps taking input.
    if (window != form.Handle()) EnableWindow(window, FALSE);
  }
  form.Show();
  while (form.Visible() && !Application->Terminated()) {
    Application->ProcessMessages();
    // WaitMessage sleeps until new input arrives; it is skipped once the loop is ending so it
    // cannot block after the form has closed.
    if (form.Visible() && !Application->Terminated()) WaitMessage();
  }
  for (HWND window : disabled) {
    // IsWindow skips windows destroyed while the dialog was up.
    if (window != form.Handle() && IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
}

}  // namespace forms
