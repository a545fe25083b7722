// The window (system) menu a captioned window offers, built from its state.
// Used when the target's own menu cannot be had: under Wine, GetSystemMenu
// gives no menu for a window of another process.
#pragma once

#include <windows.h>

namespace clarivex {

// A new popup menu with Restore, Move, Size, Minimize, Maximize and Close,
// each enabled as the window's styles and state allow; null for a window
// without a window menu. The caller owns it.
HMENU BuildStandardWindowMenu(HWND window);

}  // namespace clarivex
