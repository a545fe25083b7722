// The desktop changed under the frames: a new screen size or arrangement of
// monitors, a new work area, new caption metrics or theme, a resume from
// sleep or a return to the session. No event of a target reports any of
// these, so every frame is fitted anew at once.
#include "glass/screen_cache.h"
#include "glass/vitrio_glass.h"
#include "tracking/engine.h"

namespace clarivex {

void ClarivexWM::RefitAllFrames() {
  if (Stopping || FramesRemoved_) return;
  // The cache is as large as the screen was; a screen of another size or
  // place gets a cache of its own size, whose cells fill as they are marked.
  if (Cache->Screen() != ScreenCache::VirtualScreenNow()) {
    Cache = Cache->ForScreenNow();
    Resources.Cache = Cache.get();
  }
  // Indexes, with the size read again each step: the region requests wait
  // on the targets, and events handled meanwhile may append frames (built
  // with the new metrics already).
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    VitrioGlass* frame = Frames[i].get();
    if (!frame->IsClosing()) frame->Refit();
  }
  // What lies behind the glass may have moved with the desktop.
  Cache->NoteScreenActivity();
}

}  // namespace clarivex
