/*
 * Runs a Windows timer on the shared utility window, keyed by the object's address, and calls
 * OnTimer on each tick. Every change goes through Update, which stops any running timer and starts
 * a new one when enabled with a nonzero interval.
 */
#include "forms/timer.h"

#include "forms/utility_window.h"

namespace forms {

TTimer::TTimer(TComponent* owner, UINT interval, bool enabled)
    : TComponent(owner), interval_(interval), enabled_(enabled) {
  Update();
}

TTimer::~TTimer() {
  // Disabling first makes Update stop the timer and drop the handler that captures this.
  enabled_ = false;
  Update();
}

void TTimer::SetInterval(UINT milliseconds) {
  interval_ = milliseconds;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::Update() {
  auto& utility = UtilityWindow::Instance();
  const auto id = reinterpret_cast<UINT_PTR>(this);
  if (running_) {
    KillTimer(utility.Handle(), id);
    utility.RemoveTimerHandler(id);
    running_ = false;
  }
  if (enabled_ && interval_ > 0) {
    utility.SetTimerHandler(id, [this](WPARAM, LPARAM) {
      if (enabled_ && OnTimer) OnTimer();
    });
    running_ = SetTimer(utility.Handle(), id, interval_, nullptr) != 0;
  }
}

}  // namespace forms
