#include "forms/utility_window.h"

#include <map>

#include "forms/application.h"

namespace forms {
namespace {

constexpr char kClass[] = "TPUtilWindow";
std::map<UINT_PTR, UtilityWindow::Handler>& Timers() {
  static std::map<UINT_PTR, UtilityWindow::Handler> timers;
  return timers;
}
std::map<UINT, UtilityWindow::Handler>& Messages() {
  static std::map<UINT, UtilityWindow::Handler> messages;
  return messages;
}

void Run(const UtilityWindow::Handler& handler, WPARAM wParam, LPARAM lParam) {
  try {
    handler(wParam, lParam);
  } catch (const std::exception& error) {
    if (Application) Application->HandleException(error);
  }
}

}  // namespace

UtilityWindow& UtilityWindow::Instance() {
  static UtilityWindow instance;
  return instance;
}

UtilityWindow::UtilityWindow() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClass;
  RegisterClassExA(&wc);
  // A plain hidden popup rather than a message-only window: only top-level
  // windows hear broadcasts such as the taskbar's restart.
  handle_ = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
}

void UtilityWindow::SetTimerHandler(UINT_PTR id, Handler handler) { Timers()[id] = std::move(handler); }
void UtilityWindow::RemoveTimerHandler(UINT_PTR id) { Timers().erase(id); }

UINT UtilityWindow::AddMessageHandler(Handler handler) {
  static UINT next = WM_APP + 1;
  const UINT message = next++;
  Messages()[message] = std::move(handler);
  return message;
}
void UtilityWindow::RemoveMessageHandler(UINT message) { Messages().erase(message); }
void UtilityWindow::AddBroadcastHandler(UINT message, Handler handler) { Messages()[message] = std::move(handler); }

LRESULT CALLBACK UtilityWindow::Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER) {
    auto it = Timers().find(wParam);
    if (it != Timers().end()) {
      const Handler handler = it->second;  // the handler may remove its timer
      Run(handler, wParam, lParam);
    }
    return 0;
  }
  auto it = Messages().find(msg);
  if (it != Messages().end()) {
    const Handler handler = it->second;
    Run(handler, wParam, lParam);
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

}  // namespace forms
