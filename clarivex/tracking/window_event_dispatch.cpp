// What each reported window event does: adoption of eligible windows and the
// reactions of existing frames.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/scope_exit.h"
#include "common/win_handles.h"
#include "glass/screen_cache.h"
#include "glass/target_region.h"
#include "glass/vitrio_glass.h"
#include "glass/window_module_path.h"
#include "glass/wine_stacking.h"
#include "tracking/adoption_rules.h"
#include "tracking/engine.h"

namespace clarivex {

namespace {

BOOL CALLBACK CollectTopLevelWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

}  // namespace

void ClarivexWM::HandleWindowEvent(forms::TMessage& message) {
  // Whether or not it is decorated (or decorating is paused).
  if (message.LParam == EV_ACTIVATED) NoteActivation(reinterpret_cast<HWND>(message.WParam));
  // While Busy, an event handling further up this thread's stack waits in a
  // cross-process send: this event waits in the queue until that one is
  // done, so that every window of a burst opened at once is decorated.
  Pending_.Push(static_cast<std::uintptr_t>(message.WParam), static_cast<long>(message.LParam));
  // Whatever the window, something on the screen is changing: the blurred
  // copy behind the frames follows on every pass for a while, and the
  // checks for events that went missing run at their busy pace.
  if (Cache) Cache->NoteScreenActivity();
  PassesSinceEvent_ = 0;
  if (!Busy) HandleQueuedEvents();
}

void ClarivexWM::AdoptOpenWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectTopLevelWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    if (!IsIconic(window)) Pending_.Push(reinterpret_cast<std::uintptr_t>(window), EV_SHOW);
  }
  // Once these are handled (now, or after the event on the stack), the
  // display is brought in line with the window list.
  ShowStackingWhenQueueEmpty_ = true;
  if (!Busy) HandleQueuedEvents();
}

void ClarivexWM::HandleQueuedEvents() {
  Busy = true;
  const ScopeExit clearBusy([this] { Busy = false; });
  // An exception ends the handling; what is still queued waits for the next
  // event.
  for (;;) {
    while (const std::optional<PendingEvents::Event> event = Pending_.Pop())
      HandleEvent(reinterpret_cast<HWND>(event->window), event->code);
    if (!ShowStackingWhenQueueEmpty_) break;
    // Events that arrive meanwhile are handled in the next round.
    ShowStackingWhenQueueEmpty_ = false;
    ShowWholeStackingOnWineDisplay();
    for (std::size_t i = 0; i < Frames.size(); ++i) Frames[i]->Arrange(false);
  }
}

void ClarivexWM::TakeWaitingReports() {
  // They come as sent messages: the peek hands each to the control window,
  // which passes it to HandleWindowEvent here and now.
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool ClarivexWM::HasLateWork() const {
  return std::any_of(Frames.begin(), Frames.end(), [](const auto& frame) { return frame->HasLateWork(); });
}

bool ClarivexWM::DoLateStep() {
  if (Busy) return false;
  {
    // A step may wait on a target (its title, its icon): reports that
    // arrive meanwhile are queued, as during an event, and handled next.
    Busy = true;
    const ScopeExit clearBusy([this] { Busy = false; });
    const auto frame = std::find_if(Frames.begin(), Frames.end(), [](const auto& f) { return f->HasLateWork(); });
    if (frame != Frames.end()) (*frame)->DoLateStep();
  }
  if (!Pending_.Empty()) HandleQueuedEvents();
  return true;
}

void ClarivexWM::HandleEvent(HWND target, long event) {
  const auto style = static_cast<std::uint32_t>(GetWindowLongPtrA(target, GWL_STYLE));
  if (HasFullCaptionAndNoChildStyle(style)) {
    React(target, event);
  } else if (style == 0 && !IsWindow(target)) {
    // Reports are handled after the window's thread has gone on: a window
    // may be gone by then, with no style left to test. Its frame goes as
    // at its EV_DESTROY.
    React(target, EV_DESTROY);
  }
}

void ClarivexWM::React(HWND target, long event) {
  VitrioGlass* frame = FindFrame(target);
  switch (ReactionTo(event, frame != nullptr, IsWindowVisible(target) != FALSE)) {
    case FrameReaction::Nothing:
      return;
    case FrameReaction::Adopt:
      Adopt(target);
      return;
    case FrameReaction::RearrangeAndClip:
      frame->Arrange(true);
      frame->ClipTargetCaption();
      return;
    case FrameReaction::Retire:
      frame->Retire();
      return;
    case FrameReaction::Activate:
      frame->ShowActivity(true);
      ShowOthersInactive(frame);
      frame->Arrange(false);
      frame->StackInFrontAgain();
      return;
    case FrameReaction::Deactivate:
      frame->ShowActivity(false);
      return;
    case FrameReaction::RefreshTitle:
      frame->NoteTitleChange();
      CheckTitleLater(target);
      return;
    case FrameReaction::Restack:
      frame->Arrange(false);
      return;
    case FrameReaction::NoteResize:
      frame->NoteTargetResize();
      return;
  }
}

void ClarivexWM::CheckTitleLater(HWND target) {
  if (std::find(TitlesToCheck_.begin(), TitlesToCheck_.end(), target) == TitlesToCheck_.end())
    TitlesToCheck_.push_back(target);
  // A running timer is left alone: restarting it on every change would put
  // the check off for as long as a title keeps changing.
  if (!TitleCheckTimer_->Enabled()) TitleCheckTimer_->SetEnabled(true);
}

void ClarivexWM::CheckPendingTitles() {
  TitleCheckTimer_->SetEnabled(false);
  // SyncTitle may wait on a target (for its icon), and events handled
  // meanwhile may ask for more checks: work on this round's list only, and
  // look every frame up afresh.
  const std::vector<HWND> targets = std::move(TitlesToCheck_);
  TitlesToCheck_.clear();
  for (HWND target : targets) {
    if (VitrioGlass* frame = FindFrame(target)) frame->SyncTitle();
  }
}

void ClarivexWM::Adopt(HWND target) {
  if (FramesRemoved_) return;
  const HWND owner = GetAncestor(target, GA_ROOTOWNER);
  if (!GetWindowModulePath(owner, ModulePath.get(), kModulePathSize)) return;
  if (IsOwnProgramPath(ModulePath.get())) return;
  if (Paused || IsExcludedWindow(target)) return;
  RECT bounds{};
  GetWindowRect(target, &bounds);
  if (!LargeEnoughToAdopt(bounds.right - bounds.left, bounds.bottom - bounds.top)) return;
  // The caption is clipped before the frame exists; while this send waits,
  // events from other threads find Busy set and are queued.
  RequestTargetRegion(target, REGION_CLIP_CAPTION);
  VitrioGlass* frame = CreateFrame(target);
  if (!frame) return;
  // A hidden frame only places its backdrops and stacks its windows (the
  // strips are drawn only once shown); the second arrangement places and
  // draws the strips.
  frame->Arrange(true);
  frame->ShowFrame();
  frame->Arrange(true);
  for (int i = 0; i < glass::kStripCount; ++i) frame->UpdateBackdrop(i);
}

}  // namespace clarivex
