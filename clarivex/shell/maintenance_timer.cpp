// The 80 ms maintenance pass of Timer1.
#include <cstdint>

#include "adoption_rules.h"
#include "clarivex_wm.h"
#include "vitrio4xp.h"

namespace clarivex {

namespace {
// 100 while a pass runs; a pass never starts inside another.
std::uint32_t TimerBusy = 0;
// Passes started; selects the passes that sweep.
std::uint32_t TimerTicks = 0;
}  // namespace

void TVitrio4XP::Timer1Timer() {
  if (TimerBusy != 0 || !Engine) return;
  ++TimerTicks;
  TimerBusy = 100;
  try {
    Engine->RefreshScreenCache();
    Engine->RefreshFrames();
    if (SweepDue(TimerTicks)) Engine->SweepFrames();
  } catch (...) {
    TimerBusy = 0;
    throw;
  }
  TimerBusy = 0;
}

}  // namespace clarivex
