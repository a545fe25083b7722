#include "forms/popup_menu.h"

#include "common/win_handles.h"

namespace forms {

bool TPopupMenu::Popup(int x, int y, HWND owner) {
  clarivex::UniqueMenu menu(CreatePopupMenu());
  if (!menu) return false;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const TMenuItem& item = Items[i];
    if (item.Caption.empty()) {
      AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (item.Checked) flags |= MF_CHECKED;
    if (!item.Enabled) flags |= MF_GRAYED;
    // Command ids start at 1: TrackPopupMenu answers 0 for "nothing chosen".
    AppendMenuA(menu.get(), flags, i + 1, item.Caption.c_str());
    if (item.Default) SetMenuDefaultItem(menu.get(), static_cast<UINT>(i + 1), FALSE);
  }
  // Without the foreground the menu neither takes keys nor closes on a click
  // elsewhere; the posted null message lets the menu's loop end cleanly.
  SetForegroundWindow(owner);
  const int chosen = static_cast<int>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x,
                                                     y, 0, owner, nullptr));
  PostMessageA(owner, WM_NULL, 0, 0);
  if (OnClose) OnClose();
  if (chosen <= 0 || static_cast<std::size_t>(chosen) > Items.size()) return false;
  // A copy: the handler may rebuild the items.
  const std::function<void()> handler = Items[static_cast<std::size_t>(chosen) - 1].OnClick;
  if (handler) handler();
  return true;
}

}  // namespace forms
