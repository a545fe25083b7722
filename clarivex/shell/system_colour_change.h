// Which of the system's broadcasts mean that the system's colours changed:
// the window colour of the composing desktop (Windows Vista and later) or
// the classic colours, the active caption's among them. Pure, so that the
// rule is tested without <windows.h>.
#pragma once

namespace clarivex {

namespace colour_message {
constexpr unsigned kSysColorChange = 0x0015;  // WM_SYSCOLORCHANGE
// WM_DWMCOLORIZATIONCOLORCHANGED: Vista's headers name it, the XP-era
// headers of the 32-bit build do not.
constexpr unsigned kColorizationColorChanged = 0x0320;
}  // namespace colour_message

constexpr bool SystemColourMessage(unsigned message) {
  return message == colour_message::kSysColorChange || message == colour_message::kColorizationColorChanged;
}

}  // namespace clarivex
