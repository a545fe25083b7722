// The look a window's frame gets from the settings and its program's rule.
#include "glass/system_tint_color.h"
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

}  // namespace clarivex
