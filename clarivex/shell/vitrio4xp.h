// The control window: splash screen while the program starts, owner of the
// engine and the tray icon, and the window that receives every window event
// the hook library reports.
#pragma once

#include <memory>
#include <string>

#include "font_dialog.h"
#include "form.h"
#include "hook_binding.h"
#include "forms/image_control.h"
#include "std_controls.h"
#include "timer.h"
#include "tray_icon.h"

namespace clarivex {

class ClarivexWM;

class TVitrio4XP : public forms::TForm {
 public:
  explicit TVitrio4XP(forms::TComponent* owner);
  ~TVitrio4XP() override;

  void Dispatch(forms::TMessage& message) override;
  void WMFrameEvent(forms::TMessage& message);

  void Timer1Timer();
  void Timer3Timer();
  void Button6Click(forms::TComponent* sender);
  void ReadConfiguration();
  void Button1Click();
  void Button4Click();
  void TrayIcon1Click();
  // The right-click menu and what its items do.
  void TrayIcon1ContextMenu();
  void OpenSettings();
  void TogglePause();
  void ExcludeApplication(const std::string& program);
  // The decorated window the user was last in, or null.
  HWND ActiveDecoratedWindow() const;
  void BindHookLibrary();
  void UnbindHookLibrary();
  bool HookBound() const { return binding_.HookBound(); }
  // Starts the region watcher, or a new one when the last has ended.
  void KeepRegionWatcher();

  ClarivexWM* Engine = nullptr;  // owned; created by the start, deleted by Quit

  forms::TImage* Image1;
  forms::TLabel* Label4;
  forms::TProgressBar* ProgressBar1;
  forms::TButton* Button6;
  forms::TButton* Button1;
  forms::TButton* Button4;
  forms::TTimer* Timer1;
  forms::TTimer* Timer3;
  forms::TFontDialog* FontDialog1;
  forms::TTrayIcon* TrayIcon1;

 private:
  HookLibraryBinding binding_;
  UniqueIcon icon_;
  // The watcher that gives the targets their regions back should this
  // process end without Quit (region_watcher.h).
  UniqueKernelHandle watcher_;
};

// The program's control window, created by the program entry.
extern TVitrio4XP* Vitrio4XP;

}  // namespace clarivex
