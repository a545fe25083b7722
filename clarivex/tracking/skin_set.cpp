// Loading the skin bitmaps that the converter writes at every start.
#include <exception>

#include "common/data_folders_win.h"
#include "common/skin_sets.h"
#include "tracking/engine.h"

namespace clarivex {

namespace {

// In skin slot order 1 to 10, in the skin bitmap folder. The first eight
// every skin has; the last two are the extra caption buttons' sprites, which
// a skin without them goes without.
constexpr const char* kSkinFiles[] = {
    "GlassForm.bmp",     "MinButton.bmp",     "MaxButton.bmp",       "CloseButton.bmp",
    "MinButtonGlow.bmp", "MaxButtonGlow.bmp", "CloseButtonGlow.bmp", "TextGlow.bmp",
    "KeepOnTopButton.bmp", "RollUpButton.bmp",
};
constexpr int kRequiredSkinFiles = 8;

// Loads an optional image into an empty bitmap, which stays empty where the
// file is missing or broken.
void LoadOptional(forms::TBitmap& bitmap, const std::string& path) {
  try {
    bitmap.LoadFromFile(path);
  } catch (const std::exception&) {
  }
}

}  // namespace

void ClarivexWM::LoadSkinSet() {
  Resources.CreateSkinSlots();
  // The first file that is missing or not a bitmap ends the start with the
  // class library's error.
  const std::string folder = ProgramDataFolders().cacheFolder + kSkinBitmapFolder;
  for (int slot = 1; slot <= kRequiredSkinFiles; ++slot)
    Resources.SkinSlot(slot)->LoadFromFile(folder + kSkinFiles[slot - 1]);
  for (int slot = kRequiredSkinFiles + 1; slot <= FrameResources::kSkinImageCount; ++slot)
    LoadOptional(*Resources.SkinSlot(slot), folder + kSkinFiles[slot - 1]);
  // The other densities' sets are a bonus: a set that is missing or broken
  // leaves its frames to the nearest set at hand, and nothing is reported.
  Resources.DensitySkins.clear();
  for (const int dpi : kSkinDpis) {
    if (dpi == kBaseSkinDpi) continue;
    const std::string setFolder = folder + SkinSetFolderName(dpi) + "\\";
    FrameResources::DensitySkin set;
    try {
      for (std::size_t n = 0; n < kRequiredSkinFiles; ++n) {
        set[n] = std::make_unique<forms::TBitmap>();
        set[n]->LoadFromFile(setFolder + kSkinFiles[n]);
      }
    } catch (const std::exception&) {
      continue;
    }
    for (std::size_t n = kRequiredSkinFiles; n < set.size(); ++n) {
      set[n] = std::make_unique<forms::TBitmap>();
      LoadOptional(*set[n], setFolder + kSkinFiles[n]);
    }
    Resources.DensitySkins[dpi] = std::move(set);
  }
}

}  // namespace clarivex
