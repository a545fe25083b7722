// A context menu built each time it opens (texts, check marks and enabled
// states as they are now), as tray utilities show on a right click.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace forms {

struct TMenuItem {
  std::string Caption;  // "&Settings..."; empty: a separator
  std::function<void()> OnClick;
  bool Checked = false;
  bool Enabled = true;
  bool Default = false;  // shown in bold: what a double click would do
};

class TPopupMenu {
 public:
  std::vector<TMenuItem> Items;
  // Runs as soon as the menu has closed, before the chosen item's handler:
  // the owner took the foreground to show the menu and may give it back.
  std::function<void()> OnClose;

  // Shows the menu at a screen point and runs the chosen item's handler
  // after the menu has closed; false when nothing was chosen.
  // The owner window becomes the foreground window while the menu is open,
  // so that the menu takes the keyboard and closes when the user clicks
  // elsewhere.
  bool Popup(int x, int y, HWND owner);
};

}  // namespace forms
