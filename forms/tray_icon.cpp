#include "forms/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "forms/utility_window.h"

namespace forms {

TTrayIcon::TTrayIcon(TComponent* owner, const std::string& hint, HICON icon)
    : TComponent(owner), hint_(hint), icon_(icon) {
  static UINT nextId = 1;
  id_ = nextId++;
  auto& utility = UtilityWindow::Instance();
  callbackMessage_ = utility.AddMessageHandler([this](WPARAM, LPARAM lParam) {
    if (lParam == WM_LBUTTONUP && OnClick) OnClick();
    if ((lParam == WM_RBUTTONUP || lParam == WM_CONTEXTMENU) && OnContextMenu) OnContextMenu();
  });
  // Explorer broadcasts this after a restart; the icon must be added anew.
  utility.AddBroadcastHandler(RegisterWindowMessageA("TaskbarCreated"), [this](WPARAM, LPARAM) {
    if (visible_) {
      NOTIFYICONDATAA data = Data();
      Shell_NotifyIconA(NIM_ADD, &data);
    }
  });
}

TTrayIcon::~TTrayIcon() {
  SetVisible(false);
  UtilityWindow::Instance().RemoveMessageHandler(callbackMessage_);
}

NOTIFYICONDATAA TTrayIcon::Data() const {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = UtilityWindow::Instance().Handle();
  data.uID = id_;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = callbackMessage_;
  data.hIcon = icon_;
  std::strncpy(data.szTip, hint_.c_str(), sizeof data.szTip - 1);
  return data;
}

void TTrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  NOTIFYICONDATAA data = Data();
  Shell_NotifyIconA(visible ? NIM_ADD : NIM_DELETE, &data);
  visible_ = visible;
}

}  // namespace forms
