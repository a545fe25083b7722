// The control window: splash screen while the program starts, owner of the
// engine and the tray icon, and the window that receives every window event
// the hook library reports.
//
// Its parts keep their designer names; what the three that drive the program
// are for:
// - Timer3 (70 ms, on from the start): fades the splash in and, on its last
//   tick, clicks Button6. Runs once.
// - Button6 ("Start", below the client area, out of sight): the start
//   sequence (start_sequence.cpp): engine, settings, skin, hook, Timer1,
//   then into the tray.
// - Timer1 (80 ms, on from the start sequence to the quit sequence): the
//   maintenance pass (maintenance_timer.cpp).
#pragma once

#include <memory>
#include <string>

#include "forms/font_dialog.h"
#include "forms/form.h"
#include "forms/image_control.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tray_icon.h"
#include "shell/hook_binding.h"
#include "shell/session_notification.h"

namespace clarivex {

class ClarivexWM;

class TVitrio4XP : public forms::TForm {
 public:
  explicit TVitrio4XP(forms::TComponent* owner);
  // Closing by any way other than ShutDown still gives the targets their
  // regions back and never leaves a hook behind.
  ~TVitrio4XP() override;

  void Dispatch(forms::TMessage& message) override;
  void WMFrameEvent(forms::TMessage& message);
  // Posts the frames' late work to this window, one step per message: the
  // reports that the hooks queue in the meantime are taken before each.
  void ScheduleLateWork();

  void Timer1Timer();
  void Timer3Timer();
  void Button6Click(forms::TComponent* sender);  // the start sequence
  void ReadConfiguration();
  void Button1Click();
  void Button4Click();
  void TrayIcon1Click();
  // The right-click menu and what its items do.
  void TrayIcon1ContextMenu();
  void OpenSettings();
  void TogglePause();
  void ExcludeApplication(const std::string& program);
  // The decorated window the user was last in whose application the menu may
  // exclude (never the shell's nor ours), or null.
  HWND ActiveDecoratedWindow() const;
  // The window the user is working in: the foreground window unless that is
  // ours or the shell's (a click on the tray icon may make the tray the
  // foreground window), else the highest such window in z-order.
  HWND UsersWindow() const;
  // The desktop changed under the frames (a broadcast that
  // DesktopChangeRefitsFrames names): every frame is fitted anew once the
  // broadcast has been answered and no engine work is under way.
  void DesktopChanged();
  // "Refresh all frames" in the tray menu: the same, at once.
  void RefreshAllFrames();
  // The system's colours changed (system_colour_change.h): frames whose
  // glass follows the system's colour take it, once the broadcast has been
  // answered and no engine work is under way (recolour_request.cpp).
  void SystemColoursChanged();
  void BindHookLibrary();
  void UnbindHookLibrary();
  bool HookBound() const { return binding_.HookBound(); }
  // Starts the region watcher, or a new one when the last has ended.
  void KeepRegionWatcher();
  // The quit sequence (quit_sequence.cpp): every frame goes and every target
  // gets its caption back, then the hook, the engine and this window go and
  // the program ends. Asked for by the quit dialog, the tray menu, Settings...
  // and the quit request message; runs once.
  void ShutDown();

  // Created by the start sequence, ended by ShutDown (or with this window).
  std::unique_ptr<ClarivexWM> Engine;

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
  bool shuttingDown_ = false;
  // A quit asked for while engine work was under way: it waits for that
  // work to end (ShutDown).
  bool quitRequested_ = false;
  // Set while a maintenance pass runs. Timer ticks are not delivered while
  // the thread waits in a send, so a pass should never start inside another;
  // this refuses one should it ever do.
  bool passRunning_ = false;
  // Whether engine work asked for by `pending` runs now: the engine is free
  // (else it stays pending for the next maintenance pass), or it is dropped
  // before the start or once the quit has begun.
  bool TakeDueWork(bool& pending);
  // A late-work message is on its way to this window.
  bool lateWorkPosted_ = false;
  // Fits every frame anew if a desktop change asked for it and the engine
  // is free; otherwise the next maintenance pass does.
  void RefitIfDue();
  bool refitPending_ = false;
  // Posted to this window: fit every frame anew (refit_request.cpp).
  static constexpr UINT kRefitRequest = WM_APP + 60;
  // A refit request is in this window's queue.
  bool refitPosted_ = false;
  // The same for a change of the system's colours.
  void RecolourIfDue();
  bool recolourPending_ = false;
  bool recolourPosted_ = false;
  static constexpr UINT kRecolourRequest = WM_APP + 61;
  SessionNotification sessionNotification_;
  UniqueIcon icon_;
  // The watcher that gives the targets their regions back should this
  // process end without ShutDown (region_watcher.h).
  UniqueKernelHandle watcher_;
};

// The program's control window, created by the program entry.
extern TVitrio4XP* Vitrio4XP;

}  // namespace clarivex
