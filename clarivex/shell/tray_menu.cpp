// The tray icon's right-click menu: the settings, pausing, fitting every
// frame anew, keeping the active application undecorated, starting with
// Windows, and quitting.
#include <functional>
#include <string>

#include "common/autostart.h"
#include "common/config_file.h"
#include "common/data_folders_win.h"
#include "common/exclusions.h"
#include "common/program_folder.h"
#include "forms/popup_menu.h"
#include "glass/vitrio_glass.h"
#include "glass/wine_focus.h"
#include "shell/settings_restart.h"
#include "shell/vitrio4xp.h"
#include "tracking/engine.h"

namespace clarivex {
namespace {

// Whether the menu may offer to exclude the window's application: the shell
// and our own programs are never offered.
bool OfferableForExclusion(HWND window) {
  char className[256] = {};
  GetClassNameA(window, className, sizeof className);
  return MayOfferExclusion(WindowProgramPath(window), className);
}

// A window the user works in: shown, not minimised, one that can be
// activated, and neither the shell's nor one of our programs'.
bool IsUsersWindow(HWND window) {
  if (!window || !IsWindowVisible(window) || IsIconic(window) || !IsWindowEnabled(window)) return false;
  if (GetWindowLongPtrA(window, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) return false;
  return OfferableForExclusion(window);
}

// The foreground window when it fits, else the highest window in z-order
// that fits: a click on the tray icon may have made the taskbar or the tray
// the foreground window.
HWND ForegroundOrHighest(const std::function<bool(HWND)>& fits) {
  HWND foreground = GetForegroundWindow();
  if (foreground && fits(foreground)) return foreground;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (fits(w)) return w;
  }
  return nullptr;
}

}  // namespace

HWND TVitrio4XP::UsersWindow() const { return ForegroundOrHighest(IsUsersWindow); }

HWND TVitrio4XP::ActiveDecoratedWindow() const {
  if (!Engine) return nullptr;
  return ForegroundOrHighest(
      [this](HWND w) { return IsWindowVisible(w) && Engine->FindFrame(w) && OfferableForExclusion(w); });
}

void TVitrio4XP::TrayIcon1ContextMenu() {
  forms::TPopupMenu menu;
  menu.Items.push_back({"&Settings...", [this] { OpenSettings(); }});
  const bool running = Engine != nullptr;
  const bool paused = running && Engine->Paused;
  forms::TMenuItem pause{paused ? "&Resume decorating" : "&Pause decorating", [this] { TogglePause(); }};
  pause.Enabled = running;
  menu.Items.push_back(pause);
  forms::TMenuItem refresh{"Re&fresh all frames", [this] { RefreshAllFrames(); }};
  refresh.Enabled = running;
  menu.Items.push_back(refresh);
  HWND active = ActiveDecoratedWindow();
  const std::string program(active ? ProgramFileName(WindowProgramPath(active)) : std::string_view());
  forms::TMenuItem exclude{program.empty() ? "E&xclude the active application"
                                           : "E&xclude " + program + " (never decorate it)",
                           [this, program] { ExcludeApplication(program); }};
  exclude.Enabled = !program.empty();
  menu.Items.push_back(exclude);
  forms::TMenuItem autostart{"Start with &Windows",
                             [] { SetAutostart(!AutostartEnabled(), ProgramFolder()); }};
  autostart.Checked = AutostartEnabled();
  menu.Items.push_back(autostart);
  menu.Items.push_back({});
  menu.Items.push_back({"&Quit", [this] { ShutDown(); }});
  // The menu takes the foreground to our hidden window; once it closes, the
  // window the user was in gets it back, keyboard included, as after a menu
  // of its own. A command that opens a window of ours takes it from there.
  HWND usersWindow = UsersWindow();
  menu.OnClose = [this, usersWindow] {
    if (GetForegroundWindow() == Handle() && usersWindow && IsWindowVisible(usersWindow) && !IsIconic(usersWindow))
      HandForegroundTo(usersWindow);
  };
  POINT at{};
  GetCursorPos(&at);
  menu.Popup(at.x, at.y, Handle());
}

void TVitrio4XP::OpenSettings() {
  if (!StartSettingsEditorAndRestart()) {
    MessageBoxA(Handle(), "The settings editor \"ClarivexConfig.exe\" could not be started.", "Clarivex",
                MB_OK | MB_ICONERROR);
    return;
  }
  // Every window gets its caption back; the new Clarivex starts once the
  // editor has closed.
  ShutDown();
}

void TVitrio4XP::TogglePause() {
  if (!Engine) return;
  Engine->Paused = !Engine->Paused;
  if (Engine->Paused) {
    Engine->RetireExcludedFrames();
  } else {
    // The windows opened or shown meanwhile get their frames now.
    Engine->AdoptOpenWindows();
  }
}

void TVitrio4XP::ExcludeApplication(const std::string& program) {
  if (!Engine || program.empty()) return;
  ConfigWriteResult saved;
  if (PrepareSettingsFileForUpdate(saved.reason))
    saved = AddExcludedProgramToConfigFile(ProgramDataFolders().settingsFile, program);
  if (!saved.ok) {
    MessageBoxA(Handle(), ("\"" + program + "\" could not be added to the settings file.\n\n" + saved.reason).c_str(),
                "Clarivex", MB_OK | MB_ICONERROR);
    return;
  }
  AddExclusion(Engine->Excluded.programs, program);
  Engine->RetireExcludedFrames();
}

}  // namespace clarivex
