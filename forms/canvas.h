// Drawing on a device context: text in a TFont, fills, and copies of bitmaps.
#pragma once

#include <windows.h>

#include <string>

#include "common/win_handles.h"
#include "forms/font.h"

// <windows.h> maps TextOut to TextOutA; the canvas method keeps its own name.
#undef TextOut

namespace forms {

class TBitmap;

class TCanvas {
 public:
  // Borrows the DC; the owner of the DC releases it.
  explicit TCanvas(HDC dc) : dc_(dc) {}
  // A bitmap's canvas is a subclass that owns its memory DC and is deleted
  // through this type.
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle() const { return dc_; }
  TFont Font;
  COLORREF BrushColor = RGB(255, 255, 255);
  bool BrushClear = false;  // text is drawn without filling its background

  void TextOut(int x, int y, const std::string& text);
  SIZE TextExtent(const std::string& text);
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }
  void FillRect(const RECT& rect);
  // Copies the whole bitmap with its pixels unchanged (alpha included).
  void Draw(int x, int y, TBitmap& bitmap);

 private:
  HDC dc_;
};

}  // namespace forms
