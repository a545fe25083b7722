// "Settings..." from the tray: the settings editor saves only while Clarivex
// is not running, so Clarivex steps aside for it. It starts the editor and a
// second clarivex.exe that waits, windowless, until both the editor and the
// first Clarivex have ended, and then starts as usual with the saved settings.
#pragma once

#include <windows.h>

namespace clarivex {

// The argument that makes clarivex.exe wait: "--after-settings EDITOR_PID
// CLARIVEX_PID".
constexpr wchar_t kAfterSettingsArgument[] = L"--after-settings";

// Starts the editor and the waiting clarivex.exe; false (nothing started)
// when the editor cannot be started.
bool StartSettingsEditorAndRestart();

// When the command line asks for it, waits until the two processes it names
// have ended; returns at once otherwise.
void WaitIfStartedAfterSettings();

// Whether this clarivex.exe is the one started to follow the settings
// editor: the user did not start it, so it does not greet them again.
bool StartedAfterSettings();

}  // namespace clarivex
