// The start sequence, run once by the last fade-in tick: engine, settings,
// skin, hooks, maintenance timer, then into the tray.
#include <string>

#include "application.h"
#include "clarivex_wm.h"
#include "config_file.h"
#include "pointer_watcher.h"
#include "pump_messages.h"
#include "run_converter.h"
#include "screen_cache.h"
#include "vitrio4xp.h"

namespace clarivex {

void TVitrio4XP::Button6Click(forms::TComponent*) {
  ProgressBar1->SetPosition(20);
  Engine = new ClarivexWM(this);
  Engine->Resources.Released = true;
  Engine->Resources.HoverStrip = nullptr;
  Engine->Resources.BlurEnabled = false;
  ReadConfiguration();
  BindHookLibrary();
  Timer1->SetEnabled(true);
  Button6->SetEnabled(false);
  InstallPointerWatcher(&Engine->Resources);
  ProgressBar1->SetPosition(80);
  // The dialog's own font object: a font chosen later reaches new captions.
  Engine->Resources.TitleFont = &FontDialog1->Font;
  ProgressBar1->SetPosition(100);
  PumpMessages(80);
  constexpr UINT kHideInPlace = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, kHideInPlace);
  SetWindowPos(forms::Application->Handle(), nullptr, 0, 0, 0, 0, kHideInPlace);
  StartWelcomeNotice();
}

void TVitrio4XP::ReadConfiguration() {
  ReadConfigFile(kConfigFileName, [this](ConfigKey key, std::string_view value) {
    switch (key) {
      case ConfigKey::TitlebarFontName:
        FontDialog1->Font.SetName(std::string(value));
        break;
      case ConfigKey::TitlebarFontSize:
        FontDialog1->Font.SetSize(ParseDecimalPrefix(value));
        break;
      case ConfigKey::BlurEnabled:
        Engine->Resources.BlurEnabled = ConfigSwitchOn(ParseDecimalPrefix(value));
        break;
      case ConfigKey::LightingEnabled:
        Engine->Cache->LightingEnabled = ConfigSwitchOn(ParseDecimalPrefix(value));
        break;
      case ConfigKey::LightingNumber:
        Engine->Cache->LightingNumber = ParseDecimalPrefix(value);
        break;
    }
  });
  ProgressBar1->SetPosition(40);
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
