// Colours as the settings file holds them (0xRRGGBB) and as Windows draws
// them (COLORREF, 0x00BBGGRR).
#pragma once

#include <windows.h>

#include "common/look_settings.h"

namespace clarivex::config {

inline COLORREF ToColorRef(RgbColor color) { return RGB(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF); }
inline RgbColor FromColorRef(COLORREF color) {
  return static_cast<RgbColor>(GetRValue(color)) << 16 | static_cast<RgbColor>(GetGValue(color)) << 8 |
         GetBValue(color);
}

}  // namespace clarivex::config
