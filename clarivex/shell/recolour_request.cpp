// Glass that follows the system's colour takes a new one when the system
// announces it.
#include "shell/vitrio4xp.h"
#include "tracking/engine.h"

namespace clarivex {

void TVitrio4XP::SystemColoursChanged() {
  // Only glass that follows the system's colour changes with it.
  if (!Engine || !Engine->Look.tintFollowsSystem) return;
  recolourPending_ = true;
  // The broadcast is sent and its sender waits: the frames are painted from
  // the queue once it has been answered, and a change that comes as several
  // broadcasts (the caption colours, then the window colour) paints once.
  if (!recolourPosted_ && PostMessageA(Handle(), kRecolourRequest, 0, 0)) recolourPosted_ = true;
}

void TVitrio4XP::RecolourIfDue() {
  if (TakeDueWork(recolourPending_)) Engine->ReLookAllFrames();
}

}  // namespace clarivex
