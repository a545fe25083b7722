// The look a window's frame gets from the settings and its program's rule.
#include "glass/system_tint_color.h"
#include "glass/vitrio_glass.h"
#include "tracking/engine.h"

namespace clarivex {

FrameLook ClarivexWM::LookFor(HWND target) const {
  const ProgramLook* rule = nullptr;
  if (!ProgramLooks.empty()) {
    char className[256] = {};
    GetClassNameA(target, className, sizeof className);
    rule = FindProgramLook(ProgramLooks, WindowProgramPath(target), className);
  }
  const RgbColor systemColor = Look.tintFollowsSystem ? SystemTintColor() : 0;
  return ResolveFrameLook(Look, Resources.BlurEnabled, systemColor, rule);
}

void ClarivexWM::ReLookAllFrames() {
  if (Stopping || FramesRemoved_) return;
  // Indexes, with the size read again each step: repainting a caption asks
  // the target for its icon, and events handled meanwhile may add frames
  // (which take the new look as they are made).
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    VitrioGlass* frame = Frames[i].get();
    if (!frame->IsClosing()) frame->SetLook(LookFor(frame->TargetWindow()));
  }
}

void ClarivexWM::ShowOthersInactive(const VitrioGlass* active) {
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    VitrioGlass* frame = Frames[i].get();
    if (frame != active && !frame->IsClosing() && frame->ShowsActive()) frame->ShowActivity(false);
  }
}

bool ClarivexWM::AnyFrameBlurs() const {
  for (const auto& frame : Frames) {
    if (!frame->IsClosing() && frame->CurrentLook().blur) return true;
  }
  return false;
}

}  // namespace clarivex
