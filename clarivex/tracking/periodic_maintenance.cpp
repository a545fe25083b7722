// The engine's share of the 80 ms maintenance pass: refresh the blurred
// desktop under the frames, repaint and check every frame, and sweep away
// frames whose targets are gone, hidden or retired.
#include "glass/frame_marks.h"
#include "glass/screen_cache.h"
#include "glass/vitrio_glass.h"
#include "tracking/engine.h"

namespace clarivex {

namespace {

// Passes counted from the start (RefreshPass_ is never reset), so each acts
// once in the program's life.
// The third pass, about a quarter of a second in: the control window has
// hidden itself and the welcome notice has come up since the windows open at
// the start were adopted, so every frame is stacked below its target again.
constexpr std::uint32_t kRestackPass = 2;
// The eighth pass syncs the caption buttons a second time. It redraws only
// what a style change left out of step, which the sync on every pass would
// find as well, so it costs next to nothing.
constexpr std::uint32_t kSecondButtonSyncPass = 7;

// The checks that make up for changes no event reported (place and size,
// stacking, caption buttons, title) ask the target's process or the window
// server, which is what a pass costs when nothing happens. The frame of the
// foreground window, the one being worked with, is checked on every pass;
// the others take turns, each on every sixth pass (about half a second).
// The window list is read once per pass for all frames: every frame follows
// its target's activation on every pass (a target that loses the foreground
// and wins it back between two of its turns must still be brought forward),
// the foreground frame's stacking is checked on every pass, and the stacking
// of all the others together on every sixth pass.
constexpr std::uint32_t kBackstopEvery = 6;
// Reports go missing when they time out while the engine is busy with
// others, that is while windows are reporting. Once no report has come for
// about a second the desktop is quiet: the frames other than the foreground
// one take their turns half as often (about once a second), and the window
// list is read for the stacking passes only, since every restacking sends
// its windows messages that the hook reports.
constexpr std::uint32_t kQuietAfterPasses = 12;
constexpr std::uint32_t kQuietBackstopEvery = 12;

}  // namespace

void ClarivexWM::RefreshScreenCache() {
  if (Stopping || !Resources.BlurEnabled) return;
  Cache->NextRound();
  // Indexes, with the size read again each step: nothing here sends to
  // another process, but the habit keeps every loop over Frames safe.
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    VitrioGlass& frame = *Frames[i];
    if (frame.IsClosing()) continue;
    // Where the frame last found its target: events and the frame's own
    // checks keep it current, and asking the target's place again here for
    // every frame on every pass would double what an idle pass costs.
    const RECT& r = frame.TargetPlace();
    for (const auto& strip : glass::FrameMarkRegions({r.left, r.top, r.right, r.bottom})) {
      Cache->MarkRegion(strip.x1, strip.y1, strip.x2, strip.y2);
    }
  }
  Cache->RecomputeMarked();
  Cache->NextRound();
}

void ClarivexWM::RefreshFrames() {
  const bool stackingPass = RefreshPass_ % kBackstopEvery == 0;
  const bool quiet = PassesSinceEvent_ >= kQuietAfterPasses;
  if (!quiet) ++PassesSinceEvent_;
  const std::uint32_t turnEvery = quiet ? kQuietBackstopEvery : kBackstopEvery;
  const WindowList windows = quiet && !stackingPass ? WindowList::ForegroundOnly() : WindowList::Now();
  const WindowList foregroundOnly = windows.WithoutOrder();
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    // Nested events may append frames while a call below waits on a target,
    // but never delete one, so this pointer stays valid for the body.
    VitrioGlass* frame = Frames[i].get();
    if (RefreshPass_ == kRestackPass) frame->Arrange(false);
    if (RefreshPass_ == kSecondButtonSyncPass) frame->SyncCaptionButtons();
    const bool foreground = frame->TargetWindow() == windows.Foreground();
    const bool backstop = foreground || (RefreshPass_ + i) % turnEvery == 0;
    frame->Refresh(foreground || stackingPass ? windows : foregroundOnly, backstop);
  }
  ++RefreshPass_;
}

void ClarivexWM::SweepFrames() {
  // One frame per scan: CloseFrame waits on the target, and the list may
  // change meanwhile, so every scan starts again from the front.
  for (bool removed = true; removed;) {
    removed = false;
    for (std::size_t i = 0; i < Frames.size(); ++i) {
      VitrioGlass* frame = Frames[i].get();
      // A top-level window is visible when its style says so; a window gone
      // has no style. One request instead of two per frame.
      if (!frame->IsClosing() && (GetWindowLongPtrA(frame->TargetWindow(), GWL_STYLE) & WS_VISIBLE) != 0) continue;
      frame->HideFrame();
      // A target minimised and restored before this sweep already has a new
      // frame, whose clipping must stay.
      const VitrioGlass* live = FindFrame(frame->TargetWindow());
      frame->CloseFrame(/*restoreRegion=*/live == nullptr || live == frame);
      auto at = std::find_if(Frames.begin(), Frames.end(), [&](const auto& f) { return f.get() == frame; });
      if (at != Frames.end()) Frames.erase(at);
      removed = true;
      break;
    }
  }
}

}  // namespace clarivex
