/*
 * Checks DesktopChangeRefitsFrames against a table of Windows messages with their wParam and
 * setting-area string. Display changes, theme changes, settings that frames use, resumes from
 * suspend and returns to the session lead to a refit. Other settings, suspend, battery reports,
 * locking, switching away and unrelated messages do not.
 */
#include "shell/desktop_change.h"

#include <gtest/gtest.h>

namespace clarivex {
namespace {

using namespace desktop_message;

TEST(DesktopChange, RefitsForChangesOfWhatFramesUseAndNothingElse) {
  struct Case {
    const char* what;
    unsigned message;
    std::uintptr_t wParam;
    const char* area;
    bool refits;
  };
  // A setting change refits when wParam names non-client metrics, the work area or the border. It
  // also refits when wParam is 0 and the area is "WindowMetrics"; other areas such as
  // "Environment" or "intl", and an unlisted wParam like 0x0020, leave frames alone.
  const Case cases[] = {
      {"new resolution", kDisplayChange, 32, "", true},
      {"new theme", kThemeChanged, 0, "", true},
      {"caption metrics", kSettingChange, kSetNonClientMetrics, "WindowMetrics", true},
      {"work area", kSettingChange, kSetWorkArea, "", true},
      {"sizing border", kSettingChange, kSetBorder, "", true},
      {"appearance applied by name only", kSettingChange, 0, "WindowMetrics", true},
      {"environment variables", kSettingChange, 0, "Environment", false},
      {"regional settings", kSettingChange, 0, "intl", false},
      {"double-click time", kSettingChange, 0x0020, "", false},
      {"resume, nobody there yet", kPowerBroadcast, kResumeAutomatic, "", true},
      {"resume, the user is back", kPowerBroadcast, kResumeSuspend, "", true},
      {"resume after a critical suspend", kPowerBroadcast, kResumeCritical, "", true},
      {"going to sleep", kPowerBroadcast, 0x0004, "", false},  // PBT_APMSUSPEND
      {"battery status", kPowerBroadcast, 0x000A, "", false},  // PBT_APMPOWERSTATUSCHANGE
      {"switched back to this session", kSessionChange, kConsoleConnect, "", true},
      {"remote connection", kSessionChange, kRemoteConnect, "", true},
      {"unlocked", kSessionChange, kSessionUnlock, "", true},
      {"locked", kSessionChange, 0x7, "", false},              // WTS_SESSION_LOCK
      {"switched away", kSessionChange, 0x2, "", false},       // WTS_CONSOLE_DISCONNECT
      {"an ordinary message", 0x0010, 0, "", false},           // WM_CLOSE
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopChangeRefitsFrames(c.message, c.wParam, c.area), c.refits) << c.what;
  }
}

}  // namespace
}  // namespace clarivex
