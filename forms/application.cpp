#include "forms/application.h"

#include <commctrl.h>

#include "forms/edit_box.h"
#include "forms/form.h"

namespace forms {

TApplication* Application = nullptr;

namespace {

constexpr char kApplicationClass[] = "TApplication";

bool IsPushButton(HWND window) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, "Button") != 0) return false;
  const LONG_PTR type = GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

LRESULT CALLBACK ApplicationWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
  DestroyComponents();
  if (handle_) DestroyWindow(handle_);
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = ApplicationWindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kApplicationClass;
  RegisterClassExA(&wc);
  // Never shown with a size: it only stands for the program.
  handle_ = CreateWindowExA(0, kApplicationClass, title_.c_str(), WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS, 0, 0, 0,
                            0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_) SetWindowTextA(handle_, title_.c_str());
}

void TApplication::Run() {
  if (MainForm && ShowMainForm) MainForm->Show();
  // GetMessage waits for the next message and takes it in one call. A peek
  // that finds nothing followed by a wait costs a second round of requests
  // to the window server on every wake, and waking for a timer is what an
  // idle program mostly does.
  MSG msg;
  while (!terminated_ && GetMessageA(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
  terminated_ = true;  // WM_QUIT
}

bool TApplication::HandleOneMessage() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  Dispatch(msg);
  return true;
}

void TApplication::Dispatch(MSG& msg) {
  if (NavigateDialog(msg)) return;
  TranslateMessage(&msg);
  try {
    DispatchMessageA(&msg);
  } catch (const std::exception& error) {
    HandleException(error);
  }
}

bool TApplication::NavigateDialog(MSG& msg) {
  // Tab, arrows, Enter, Escape and Alt+mnemonics within a form, as in a
  // dialog box. Only keys: IsDialogMessage dispatches whatever it takes.
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (!dynamic_cast<TForm*>(TWinControl::FromHandle(root))) return false;
  // Enter on a focused push button clicks that button, as in dialog boxes
  // where the focused button is the default one for the moment.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    const auto* edit = dynamic_cast<TEdit*>(TWinControl::FromHandle(msg.hwnd));
    if (edit && edit->EnterButton) {
      SendMessageA(edit->EnterButton->Handle(), BM_CLICK, 0, 0);
      return true;
    }
  }
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && IsPushButton(msg.hwnd)) {
    SendMessageA(msg.hwnd, BM_CLICK, 0, 0);
    return true;
  }
  return IsDialogMessageA(root, &msg) != FALSE;
}

void TApplication::ProcessMessages() {
  while (HandleOneMessage()) {
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::HandleException(const std::exception& error) {
  HWND owner = MainForm && MainForm->Visible() ? MainForm->Handle() : nullptr;
  MessageBoxA(owner, error.what(), title_.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace forms
