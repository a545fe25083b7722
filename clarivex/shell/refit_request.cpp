// Fitting every frame anew when the desktop changes under it, and on the
// user's demand from the tray menu.
#include "shell/region_watcher.h"
#include "shell/vitrio4xp.h"
#include "tracking/engine.h"

namespace clarivex {

void TVitrio4XP::DesktopChanged() {
  refitPending_ = true;
  // The broadcast is sent, and its sender waits for the answer: the frames
  // are fitted from the queue once it has been answered. A change usually
  // comes as several broadcasts (a new resolution also moves the work
  // area), and one request serves them all.
  if (!refitPosted_ && PostMessageA(Handle(), kRefitRequest, 0, 0)) refitPosted_ = true;
}

void TVitrio4XP::RefreshAllFrames() {
  refitPending_ = true;
  RefitIfDue();
}

void TVitrio4XP::RefitIfDue() {
  if (!refitPending_) return;
  // Nothing to fit before the start or once the quit has begun.
  if (!Engine || shuttingDown_ || quitRequested_ || EndingAbnormally() || Engine->Stopping) {
    refitPending_ = false;
    return;
  }
  // Engine work further up the stack waits in a send: the next maintenance
  // pass fits the frames.
  if (passRunning_ || Engine->Busy) return;
  refitPending_ = false;
  Engine->RefitAllFrames();
}

}  // namespace clarivex
