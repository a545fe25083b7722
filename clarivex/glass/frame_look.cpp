// A frame's look: the glass it paints with and whether it lies over the
// blurred desktop.
#include "glass/vitrio_glass.h"

namespace clarivex {

void VitrioGlass::SetLook(const FrameLook& look) {
  const bool attached = Target != nullptr;
  const bool changed = look != Look;
  Look = look;
  Glass.Use(Resources->Variants, look);
  if (!attached) {
    // A frame of its own blur: its backdrops are shown by ShowFrame only
    // when it blurs, and stay hidden otherwise.
    Blur = look.blur;
    if (!Blur) {
      for (int i = 0; i < glass::kStripCount; ++i) {
        SetWindowPos(Backdrops[i]->Handle(), Strips[i]->Handle(), 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
      }
    }
    return;
  }
  // Set again, only the colour can have changed: a frame's program and
  // class stay what they were, and the settings change only with a restart
  // of the program, so its blur stays as built.
  if (!changed || !Shown) return;
  for (int i = 0; i < glass::kStripCount; ++i) UpdateStrip(i, true);
}

}  // namespace clarivex
