/*
 * Maps slot numbers 1 to 10 onto the ten skin bitmap members, so creating, freeing and choosing
 * skins can loop over numbers. SkinImages picks a density's own set when one is stored, else the
 * base slots.
 */
#include "glass/frame_resources.h"

namespace clarivex {

std::unique_ptr<forms::TBitmap>* FrameResources::Slot(int n) {
  switch (n) {
    case 1: return &GlassFormBmp;
    case 2: return &MinButtonBmp;
    case 3: return &MaxButtonBmp;
    case 4: return &CloseButtonBmp;
    case 5: return &MinButtonGlowBmp;
    case 6: return &MaxButtonGlowBmp;
    case 7: return &CloseButtonGlowBmp;
    case 8: return &TextGlowBmp;
    case 9: return &KeepOnTopButtonBmp;
    case 10: return &RollUpButtonBmp;
    default: return nullptr;
  }
}

forms::TBitmap* FrameResources::SkinSlot(int n) {
  std::unique_ptr<forms::TBitmap>* slot = Slot(n);
  return slot ? slot->get() : nullptr;
}

void FrameResources::CreateSkinSlots() {
  for (int n = 1; n <= 10; ++n) {
    // Slot gives null only outside 1 to 10, so this loop's bounds keep the dereference valid.
    std::unique_ptr<forms::TBitmap>& slot = *Slot(n);
    if (!slot) slot = std::make_unique<forms::TBitmap>();
  }
}

void FrameResources::FreeSkinSlots() {
  for (int n = 1; n <= 10; ++n) Slot(n)->reset();
  DensitySkins.clear();
  Variants.Forget();
}

std::array<forms::TBitmap*, FrameResources::kSkinImageCount> FrameResources::SkinImages(int dpi) {
  std::array<forms::TBitmap*, kSkinImageCount> images{};
  const auto set = DensitySkins.find(dpi);
  for (int n = 1; n <= kSkinImageCount; ++n) {
    images[static_cast<std::size_t>(n - 1)] =
        set != DensitySkins.end() ? set->second[static_cast<std::size_t>(n - 1)].get() : SkinSlot(n);
  }
  return images;
}

std::vector<int> FrameResources::SkinDpisAtHand() const {
  // The base slots serve 96, so it always comes first; map keys follow in ascending order.
  std::vector<int> dpis{96};
  for (const auto& set : DensitySkins) dpis.push_back(set.first);
  return dpis;
}

}  // namespace clarivex
