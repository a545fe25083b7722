// A 32-bit DIB section (bytes blue, green, red, alpha; rows top-down) that
// GDI can draw on through its canvas and code can address row by row.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/win_handles.h"
#include "forms/pixel_buffer.h"

namespace forms {

class TCanvas;

class TBitmap {
 public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // New size; the pixels become transparent black.
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Direct pixel access; pending GDI drawing is flushed first.
  std::uint8_t* ScanLine(int y);
  PixelView Pixels();

  HBITMAP Handle() const { return bitmap_.get(); }
  // A memory device context with this bitmap selected, created on first use.
  TCanvas& Canvas();

  // Throws EFOpenError or EInvalidGraphic; the bitmap keeps its old pixels
  // when loading fails.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);
  void Assign(const PixelBuffer& pixels);

 private:
  void ReleaseCanvas();

  int width_ = 0;
  int height_ = 0;
  std::uint8_t* bits_ = nullptr;
  clarivex::UniqueBitmap bitmap_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace forms
