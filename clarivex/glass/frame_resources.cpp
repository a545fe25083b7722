#include "glass/frame_resources.h"

namespace clarivex {

FrameResources::~FrameResources() { FreeSkinSlots(); }

forms::TBitmap** FrameResources::SkinSlot(int n) {
  switch (n) {
    case 1: return &GlassFormBmp;
    case 2: return &MinButtonBmp;
    case 3: return &MaxButtonBmp;
    case 4: return &CloseButtonBmp;
    case 5: return &MinButtonGlowBmp;
    case 6: return &MaxButtonGlowBmp;
    case 7: return &CloseButtonGlowBmp;
    case 8: return &TextGlowBmp;
    case 9: return &SpareBmps[0];
    case 10: return &SpareBmps[1];
    default: return nullptr;
  }
}

void FrameResources::CreateSkinSlots() {
  for (int n = 1; n <= 10; ++n) {
    forms::TBitmap** slot = SkinSlot(n);
    if (!*slot) *slot = new forms::TBitmap;
  }
}

void FrameResources::FreeSkinSlots() {
  for (int n = 1; n <= 10; ++n) {
    forms::TBitmap** slot = SkinSlot(n);
    delete *slot;
    *slot = nullptr;
  }
}

}  // namespace clarivex
