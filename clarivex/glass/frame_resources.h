// What every glass frame shares: the skin bitmaps, the title font, the
// screen cache, the blur switch and the pointer and glow state.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/bitmap.h"
#include "forms/font.h"
#include "glass/frame_scale.h"
#include "glass/glass_variants.h"

namespace clarivex {

// The skin slot of each caption button's sprite, in button order: close,
// minimise, maximise, keep on top, roll up.
constexpr int kButtonSpriteSlot[glass::kButtonCount] = {4, 2, 3, 9, 10};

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
  // The rolled-up target under that caption strip, or null: its empty
  // region hides it, but Wine still finds it under the pointer there.
  HWND HoverTarget = nullptr;
  // A wheel turn at a screen point, as the pointer watcher sees it: true
  // when a caption took it (and nothing else may get it).
  std::function<bool(POINT at, int delta)> CaptionWheel;

  // The ten skin slots: created empty by CreateSkinSlots, loaded by the
  // engine's LoadSkinSet, released by FreeSkinSlots (or with the resources).
  // Slots 9 and 10 hold the keep-on-top and roll-up buttons' sprites.
  std::unique_ptr<forms::TBitmap> GlassFormBmp;
  std::unique_ptr<forms::TBitmap> MinButtonBmp;
  std::unique_ptr<forms::TBitmap> MaxButtonBmp;
  std::unique_ptr<forms::TBitmap> CloseButtonBmp;
  std::unique_ptr<forms::TBitmap> MinButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> MaxButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> CloseButtonGlowBmp;
  std::unique_ptr<forms::TBitmap> TextGlowBmp;
  std::unique_ptr<forms::TBitmap> KeepOnTopButtonBmp;
  std::unique_ptr<forms::TBitmap> RollUpButtonBmp;

  bool BlurEnabled = false;

  // The skin in the colours the frames' looks ask for (glass_variants.h).
  glass::GlassVariants Variants;

  // The skin sets of the other densities (common/skin_sets.h), keyed by
  // their dots per inch, each in slot order 1 to 10. Only sets whole in
  // slots 1 to 8 are kept; 9 and 10 may be empty (no extra buttons there).
  static constexpr int kSkinImageCount = 10;
  using DensitySkin = std::array<std::unique_ptr<forms::TBitmap>, kSkinImageCount>;
  std::map<int, DensitySkin> DensitySkins;

  // The images a frame drawn at `dpi` takes, in slot order 1 to 10: that
  // density's set, the 96-dpi slots for 96 or a density without one.
  std::array<forms::TBitmap*, kSkinImageCount> SkinImages(int dpi);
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
