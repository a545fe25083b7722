// What every glass frame shares: the skin bitmaps, the title font, the
// screen cache, the blur switch and the pointer and glow state.
#pragma once

#include <windows.h>

#include "bitmap.h"
#include "font.h"

namespace clarivex {

class ScreenCache;

struct FrameResources {
  FrameResources() = default;
  ~FrameResources();
  FrameResources(const FrameResources&) = delete;
  FrameResources& operator=(const FrameResources&) = delete;

  bool Released = false;           // no mouse button is held
  ScreenCache* Cache = nullptr;    // not owned
  forms::TFont* TitleFont = nullptr;  // not owned
  HWND HoverStrip = nullptr;       // caption strip whose button glows, or null
  HWND GlowWindow = nullptr;       // the glow window currently shown

  // The ten skin slots, owned: created empty by CreateSkinSlots, loaded by
  // the start sequence, released by FreeSkinSlots (or the destructor).
  forms::TBitmap* GlassFormBmp = nullptr;
  forms::TBitmap* MinButtonBmp = nullptr;
  forms::TBitmap* MaxButtonBmp = nullptr;
  forms::TBitmap* CloseButtonBmp = nullptr;
  forms::TBitmap* MinButtonGlowBmp = nullptr;
  forms::TBitmap* MaxButtonGlowBmp = nullptr;
  forms::TBitmap* CloseButtonGlowBmp = nullptr;
  forms::TBitmap* TextGlowBmp = nullptr;
  forms::TBitmap* SpareBmps[2] = {nullptr, nullptr};

  bool BlurEnabled = false;

  // Creates an empty bitmap in every slot that has none.
  void CreateSkinSlots();
  // Frees every slot's bitmap and empties the slots; safe to call twice.
  void FreeSkinSlots();
  // Slot n (1 to 10, in the order above), or null for another n.
  forms::TBitmap** SkinSlot(int n);
};

}  // namespace clarivex
