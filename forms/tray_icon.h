// An icon in the notification area with a hint and a click handler. It is
// added again when the shell's taskbar restarts.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "forms/component.h"

namespace forms {

class TTrayIcon : public TComponent {
 public:
  TTrayIcon(TComponent* owner, const std::string& hint, HICON icon);
  ~TTrayIcon() override;

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

  std::function<void()> OnClick;
  // A right click (or the context-menu key on the icon).
  std::function<void()> OnContextMenu;

 private:
  NOTIFYICONDATAA Data() const;

  std::string hint_;
  HICON icon_;
  UINT callbackMessage_;
  UINT id_;
  bool visible_ = false;
};

}  // namespace forms
