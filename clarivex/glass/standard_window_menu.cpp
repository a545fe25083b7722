/*
 * Builds a popup window menu whose commands are enabled or grayed from the window's style bits and
 * whether it is minimized or maximized.
 */
#include "glass/standard_window_menu.h"

namespace clarivex {

HMENU BuildStandardWindowMenu(HWND window) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  // Checked before CreatePopupMenu, so a window without a window menu leaves no menu to free.
  if (!(style & WS_SYSMENU)) return nullptr;
  const bool iconic = IsIconic(window) != FALSE;
  const bool zoomed = IsZoomed(window) != FALSE;
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  auto add = [menu](UINT command, const char* text, bool enabled) {
    AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, text);
  };
  add(SC_RESTORE, "&Restore", iconic || zoomed);
  add(SC_MOVE, "&Move", !zoomed);
  add(SC_SIZE, "&Size", (style & WS_THICKFRAME) && !zoomed && !iconic);
  add(SC_MINIMIZE, "Mi&nimize", (style & WS_MINIMIZEBOX) && !iconic);
  add(SC_MAXIMIZE, "Ma&ximize", (style & WS_MAXIMIZEBOX) && !zoomed);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(SC_CLOSE, "&Close\tAlt+F4", true);
  // FALSE means SC_CLOSE is taken as a command identifier, not a position, so Close becomes the
  // default item.
  SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
  return menu;
}

}  // namespace clarivex
