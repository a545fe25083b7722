// What every glass frame shares: the skin bitmaps, the title font, the
// screen cache, the blur switch and the pointer and glow state.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "forms/bitmap.h"
#include "forms/font.h"
#include "glass/glass_variants.h"

namespace clarivex {

class ScreenCache;

struct FrameResources {
  FrameResources() = default;
  FrameResources(const FrameResources&) = delete;
  FrameResources& operator=(const FrameResources&) = delete;

  bool Released = false;           // no mouse button is held
  ScreenCache* Cache = nullptr;    // not owned
  forms::TFont* TitleFont = nullptr;  // not owned
  HWND HoverStrip = nullptr;       // caption strip whose button glows, or null
  HWND GlowWindow = nullptr;       // the glow window currently shown

  // The ten skin slots: created empty by CreateSkinSlots, loaded by the
  // engine's LoadSkinSet, released by FreeSkinSlots (or with the resources).
  std::unique_ptr<forms::TBitmap> GlassFormBmp;
  std::unique_ptr<forms::TBitmap> MinButtonBmp;
  std::unique_ptr<forms::TBitmap> MaxButtonBmp;
  std::unique_ptr<forms::TBitmap> CloseButtonBmp;
  std::unique_ptr<forms::TBitmap> MinButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> MaxButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> CloseButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> TextGlowBmp;
  std::unique_ptr<forms::TBitmap> SpareBmps[2];

  bool BlurEnabled = false;

  // The skin in the colours the frames' looks ask for (glass_variants.h).
  glass::GlassVariants Variants;

  // The skin sets of the other densities (common/skin_sets.h), keyed by
  // their dots per inch, each in slot order 1 to 8. Only whole sets are kept.
  using DensitySkin = std::array<std::unique_ptr<forms::TBitmap>, 8>;
  std::map<int, DensitySkin> DensitySkins;

  // The eight images a frame drawn at `dpi` takes, in slot order 1 to 8:
  // that density's set, the 96-dpi slots for 96 or a density without one.
  std::array<forms::TBitmap*, 8> SkinImages(int dpi);
  // The densities a set is at hand for, 96 first.
  std::vector<int> SkinDpisAtHand() const;

  // Creates an empty bitmap in every slot that has none.
  void CreateSkinSlots();
  // Frees every slot's bitmap and empties the slots; safe to call twice.
  void FreeSkinSlots();
  // The bitmap in slot n (1 to 10, in the order above); null for an empty
  // slot or another n.
  forms::TBitmap* SkinSlot(int n);

 private:
  std::unique_ptr<forms::TBitmap>* Slot(int n);
};

}  // namespace clarivex
