// The start sequence, run once by the last fade-in tick: engine, settings,
// skin, hooks, maintenance timer, then into the tray.
#include <memory>
#include <string>

#include "common/config_file.h"
#include "common/data_folders_win.h"
#include "forms/application.h"
#include "glass/pointer_watcher.h"
#include "glass/screen_cache.h"
#include "shell/pump_messages.h"
#include "shell/run_converter.h"
#include "shell/settings_restart.h"
#include "shell/start_program.h"
#include "shell/vitrio4xp.h"
#include "tracking/engine.h"

namespace clarivex {

void TVitrio4XP::Button6Click(forms::TComponent*) {
  ProgressBar1->SetPosition(20);
  Engine = std::make_unique<ClarivexWM>(this);
  Engine->Resources.Released = true;
  Engine->Resources.HoverStrip = nullptr;
  Engine->Resources.BlurEnabled = false;
  ReadConfiguration();
  // The watcher is there before the first window is clipped.
  KeepRegionWatcher();
  BindHookLibrary();
  // A return to the session (a switch of user, an unlock) is announced
  // only to windows that ask for it.
  sessionNotification_.Start(Handle());
  Timer1->SetEnabled(true);
  Button6->SetEnabled(false);
  InstallPointerWatcher(&Engine->Resources);
  ProgressBar1->SetPosition(80);
  // The dialog's own font object: a font chosen later reaches new captions.
  Engine->Resources.TitleFont = &FontDialog1->Font;
  // Windows that were open before the hook was bound get no event to adopt
  // them by.
  Engine->AdoptOpenWindows();
  ProgressBar1->SetPosition(100);
  PumpMessages(80);
  constexpr UINT kHideInPlace = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, kHideInPlace);
  SetWindowPos(forms::Application->Handle(), nullptr, 0, 0, 0, 0, kHideInPlace);
  // The welcome notice greets a start by the user and runs on its own:
  // nothing waits for it. Our own restart after the settings editor is no
  // new start to the user.
  if (!StartedAfterSettings()) StartOwnProgram("clvxwelcome.exe", "start");
}

void TVitrio4XP::ReadConfiguration() {
  const ConfigOverrides read = ReadConfigFileOverrides(SettingsFileToReadNow());
  if (read.titlebarFontName) FontDialog1->Font.SetName(*read.titlebarFontName);
  if (read.titlebarFontSize) FontDialog1->Font.SetSize(SaneTitlebarFontSize(*read.titlebarFontSize));
  if (read.blurEnabled) Engine->Resources.BlurEnabled = ConfigSwitchOn(*read.blurEnabled);
  if (read.lightingEnabled) Engine->Cache->LightingEnabled = ConfigSwitchOn(*read.lightingEnabled);
  if (read.lightingNumber) Engine->Cache->LightingNumber = *read.lightingNumber;
  Engine->Excluded = read.exclusions;
  Engine->Look = read.look;
  Engine->ProgramLooks = read.programLooks;
  Engine->Cache->CacheFolder = ProgramDataFolders().cacheFolder;
  ProgressBar1->SetPosition(40);
  RunConverter();
  Engine->LoadSkinSet();
  ProgressBar1->SetPosition(60);
  // Lighting only brightens the blurred glass: without blur the image would
  // only take memory.
  if (Engine->Cache->LightingEnabled && Engine->Resources.BlurEnabled) {
    try {
      Engine->Cache->LoadLighting();
      ProgressBar1->SetPosition(70);
    } catch (const std::exception& error) {
      // A missing lighting image (the settings editor saves -1 when no style
      // is chosen) must not keep the program from starting: say so, and go
      // on without lighting.
      Engine->Cache->LightingEnabled = false;
      MessageBoxA(Handle(), (std::string(error.what()) + "\n\nClarivex starts without lighting.").c_str(),
                  "Clarivex", MB_OK | MB_ICONWARNING);
    }
  }
}

}  // namespace clarivex
