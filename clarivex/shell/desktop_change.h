// Which of the system's broadcasts mean that the desktop changed under the
// frames in a way no target reports: the screen's size or arrangement, the
// work area, the caption metrics, the theme, a resume from sleep, a return
// to the session. Each asks for every frame to be fitted anew. Pure, so that
// the rule is tested by tables without <windows.h>.
#pragma once

#include <cstdint>
#include <string_view>

namespace clarivex {

// The system's message numbers and codes involved (winuser.h, wtsapi32.h).
namespace desktop_message {
constexpr unsigned kSettingChange = 0x001A;  // WM_SETTINGCHANGE
constexpr unsigned kDisplayChange = 0x007E;  // WM_DISPLAYCHANGE
constexpr unsigned kPowerBroadcast = 0x0218;  // WM_POWERBROADCAST
constexpr unsigned kSessionChange = 0x02B1;  // WM_WTSSESSION_CHANGE
constexpr unsigned kThemeChanged = 0x031A;  // WM_THEMECHANGED

// WM_SETTINGCHANGE: the setting that changed (SPI_SET...).
constexpr std::uintptr_t kSetBorder = 0x0006;              // sizing border width
constexpr std::uintptr_t kSetNonClientMetrics = 0x002A;    // caption height, caption font
constexpr std::uintptr_t kSetWorkArea = 0x002F;            // task bars moved or resized
// WM_POWERBROADCAST: the resumes.
constexpr std::uintptr_t kResumeCritical = 0x0006;   // PBT_APMRESUMECRITICAL (XP)
constexpr std::uintptr_t kResumeSuspend = 0x0007;    // PBT_APMRESUMESUSPEND: the user is back
constexpr std::uintptr_t kResumeAutomatic = 0x0012;  // PBT_APMRESUMEAUTOMATIC
// WM_WTSSESSION_CHANGE: the session is on the screen again.
constexpr std::uintptr_t kConsoleConnect = 0x1;  // WTS_CONSOLE_CONNECT: switched back to
constexpr std::uintptr_t kRemoteConnect = 0x3;   // WTS_REMOTE_CONNECT
constexpr std::uintptr_t kSessionUnlock = 0x8;   // WTS_SESSION_UNLOCK
}  // namespace desktop_message

// Whether the message asks for every frame to be fitted anew. `area` is the
// text a WM_SETTINGCHANGE names (its lParam) or empty: the appearance
// settings of the control panel announce new window metrics by it alone.
constexpr bool DesktopChangeRefitsFrames(unsigned message, std::uintptr_t wParam, std::string_view area) {
  using namespace desktop_message;
  switch (message) {
    case kDisplayChange:
    case kThemeChanged: return true;
    case kSettingChange:
      return wParam == kSetNonClientMetrics || wParam == kSetWorkArea || wParam == kSetBorder ||
             area == "WindowMetrics";
    case kPowerBroadcast: return wParam == kResumeAutomatic || wParam == kResumeSuspend || wParam == kResumeCritical;
    case kSessionChange: return wParam == kConsoleConnect || wParam == kRemoteConnect || wParam == kSessionUnlock;
    default: return false;
  }
}

}  // namespace clarivex
