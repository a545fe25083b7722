#include "glass/system_tint_color.h"

#include <windows.h>

namespace clarivex {
namespace {

// dwmapi.dll does not exist before Windows Vista: looked up at run time so
// that the program still loads on XP.
using GetColorizationColorFn = HRESULT(WINAPI*)(DWORD* color, BOOL* opaqueBlend);

bool ComposedWindowColor(RgbColor& color) {
  HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
  if (dwm == nullptr) return false;
  bool found = false;
  const auto getColor =
      reinterpret_cast<GetColorizationColorFn>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmGetColorizationColor")));
  DWORD argb = 0;
  BOOL opaque = FALSE;
  if (getColor != nullptr && SUCCEEDED(getColor(&argb, &opaque))) {
    color = argb & 0xFFFFFF;
    found = true;
  }
  FreeLibrary(dwm);
  return found;
}

}  // namespace

RgbColor SystemTintColor() {
  RgbColor color = 0;
  if (ComposedWindowColor(color)) return color;
  const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);  // 0x00BBGGRR
  return static_cast<RgbColor>(GetRValue(caption)) << 16 | static_cast<RgbColor>(GetGValue(caption)) << 8 |
         GetBValue(caption);
}

}  // namespace clarivex
