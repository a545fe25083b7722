// The 80 ms maintenance pass of Timer1.
#include <cstdint>

#include "common/protocol.h"
#include "common/scope_exit.h"
#include "glass/target_region.h"
#include "glass/wine_stacking.h"
#include "shell/region_watcher.h"
#include "shell/vitrio4xp.h"
#include "tracking/adoption_rules.h"
#include "tracking/engine.h"

namespace clarivex {

namespace {
// Passes started; selects the passes that sweep.
std::uint32_t TimerTicks = 0;

// Every sixth pass (about half a second): region requests that a target did
// not take in time, and the health of the watcher and of the 32-bit hook
// helper. Rarely enough that a target which keeps timing out costs the
// maintenance little.
constexpr std::uint32_t kRecoveryEvery = 6;
}  // namespace

void TVitrio4XP::Timer1Timer() {
  if (quitRequested_) {
    ShutDown();
    return;
  }
  // A desktop change that came while engine work was under way.
  RefitIfDue();
  RecolourIfDue();
  if (passRunning_ || !Engine || EndingAbnormally()) return;
  ++TimerTicks;
  passRunning_ = true;
  const ScopeExit passEnded([this] { passRunning_ = false; });
  Engine->RefreshScreenCache();
  // Moves reported while the screen cache was refreshed are followed before
  // the frames are.
  Engine->TakeWaitingReports();
  // Before the frames check their own stacking against the list.
  KeepHeldWindowOrder();
  Engine->RefreshFrames();
  if (SweepDue(TimerTicks)) Engine->SweepFrames();
  if (TimerTicks % kRecoveryEvery == 0) {
    // A clip is only still wanted for a target that a frame decorates.
    RetryTargetRegionRequests(
        [this](HWND target, long request) { return request != REGION_CLIP_CAPTION || Engine->IsTracked(target); });
    KeepRegionWatcher();
    binding_.KeepHelperRunning();
  }
  ScheduleLateWork();
}

}  // namespace clarivex
