// Loading the skin bitmaps that the converter writes at every start.
#include "common/data_folders_win.h"
#include "tracking/engine.h"

namespace clarivex {

namespace {

// In skin slot order 1 to 8, in the skin bitmap folder.
constexpr const char* kSkinFiles[] = {
    "GlassForm.bmp",     "MinButton.bmp",     "MaxButton.bmp",       "CloseButton.bmp",
    "MinButtonGlow.bmp", "MaxButtonGlow.bmp", "CloseButtonGlow.bmp", "TextGlow.bmp",
};

}  // namespace

void ClarivexWM::LoadSkinSet() {
  Resources.CreateSkinSlots();
  // The first file that is missing or not a bitmap ends the start with the
  // class library's error.
  const std::string folder = ProgramDataFolders().cacheFolder + kSkinBitmapFolder;
  for (int slot = 1; slot <= 8; ++slot) Resources.SkinSlot(slot)->LoadFromFile(folder + kSkinFiles[slot - 1]);
}

}  // namespace clarivex
