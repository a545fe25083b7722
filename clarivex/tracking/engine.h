// The engine: receives window events, keeps one glass frame per decorated
// window in adoption order, and keeps the frames in step with their targets.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/exclusions.h"
#include "common/look_settings.h"
#include "forms/timer.h"
#include "forms/win_control.h"
#include "glass/frame_resources.h"
#include "tracking/adoption_rules.h"

namespace clarivex {

class ScreenCache;
class VitrioGlass;

class ClarivexWM {
 public:
  // owner: the control window, handed on to the screen cache.
  explicit ClarivexWM(forms::TComponent* owner);
  ~ClarivexWM();
  ClarivexWM(const ClarivexWM&) = delete;
  ClarivexWM& operator=(const ClarivexWM&) = delete;

  // Event dispatch. Never re-entered: an event that arrives while another is
  // handled (the dispatcher waits in a cross-process send) is queued and
  // handled as soon as that one is done.
  void HandleWindowEvent(forms::TMessage& message);
  // Runs every top-level window through the dispatcher as if it had just
  // been shown, so that windows opened before the hook was bound are
  // decorated under the same rules. Minimised windows wait for their restore.
  void AdoptOpenWindows();

  // Registry.
  VitrioGlass* FindFrame(HWND target) const;
  bool IsTracked(HWND target) const;
  VitrioGlass* CreateFrame(HWND target);
  void RemoveAllFrames();

  // Applications kept undecorated, and pausing. A window of an excluded
  // application, or any window while paused, is not adopted; the frames that
  // such windows have are retired (the sweep gives the captions back).
  bool IsExcludedWindow(HWND window) const;
  void RetireExcludedFrames();
  Exclusions Excluded;
  bool Paused = false;

  // How frames look: the settings and the looks of single programs, and
  // what they give a window's frame.
  LookSettings Look;
  std::vector<ProgramLook> ProgramLooks;
  FrameLook LookFor(HWND target) const;
  // Every frame takes its look anew (the system's colour changed), and
  // those whose look changed are painted again. Not while stopping.
  void ReLookAllFrames();

  // Skin bitmaps: loads the eight skin files that the converter wrote (the
  // start runs it just before).
  void LoadSkinSet();

  // The desktop changed (screen, work area, caption metrics, theme, resume,
  // session): every frame reads the system metrics again, clips its target
  // anew and is placed and drawn again, and the screen cache takes the
  // screen's new size. Also on the user's demand. Not while stopping.
  void RefitAllFrames();

  // Periodic maintenance.
  void RefreshScreenCache();
  void RefreshFrames();
  void SweepFrames();
  // Handles the reports that other programs' hooks have queued meanwhile,
  // so that a long piece of work does not keep a moved frame waiting.
  void TakeWaitingReports();
  // Late work of the frames (VitrioGlass::DoLateStep): whether any is left,
  // and one step of it; false when none could be done now.
  bool HasLateWork() const;
  bool DoLateStep();

  // A wheel turn at a screen point: over a caption strip, when the settings
  // let the wheel change opacity, it is handed to that frame; true then.
  bool WheelOverCaption(POINT at, int delta);

  static constexpr int kModulePathSize = 2048;

  forms::TComponent* Owner;
  std::unique_ptr<wchar_t[]> ModulePath;
  bool Busy = false;
  bool Stopping = false;
  std::unique_ptr<ScreenCache> Cache;
  FrameResources Resources;
  std::vector<std::unique_ptr<VitrioGlass>> Frames;

 private:
  void Adopt(HWND target);
  // A window became the active one: every other frame that still shows the
  // active look changes to the inactive one with it, so that the two change
  // together even where the old window's deactivation comes late or never.
  void ShowOthersInactive(const VitrioGlass* active);
  // Whether any frame lies over the blurred desktop.
  bool AnyFrameBlurs() const;
  // The style test, then the event's reaction.
  void HandleEvent(HWND target, long event);
  void React(HWND target, long event);
  // Handles queued events, including those queued meanwhile, with Busy set.
  void HandleQueuedEvents();
  // A title change is reported before the target stores its new text, so
  // what the event reads is the old title: each such frame reads its title
  // again shortly after.
  void CheckTitleLater(HWND target);
  void CheckPendingTitles();

  // Set once RemoveAllFrames has run: the skin set is gone, so no frame may
  // be built any more although events keep arriving until the hook is off.
  bool FramesRemoved_ = false;
  PendingEvents Pending_;
  // The windows open at a start or a resume were queued for adoption: once
  // the queue is empty, the display shows the whole window list's order.
  bool ShowStackingWhenQueueEmpty_ = false;
  std::uint32_t RefreshPass_ = 0;
  // Maintenance passes since the hook last reported an event (saturating).
  std::uint32_t PassesSinceEvent_ = 0;
  std::vector<HWND> TitlesToCheck_;
  std::unique_ptr<forms::TTimer> TitleCheckTimer_;
};

// The module path of the window's root owner in the ANSI code page, or empty.
std::string WindowProgramPath(HWND window);

}  // namespace clarivex
