/*
 * TBitmap owns a DIB section, whose bits code reads and writes directly, and a memory DC canvas
 * that is made on demand. SetSize drops the canvas before the bitmap because the canvas has that
 * bitmap selected. ScanLine and Pixels call GdiFlush first, so drawing done through the canvas
 * lands before any direct access. Loading and saving go through PixelBuffer and the BMP helpers.
 */
#include "forms/bitmap.h"

#include <cstring>
#include <stdexcept>

#include "forms/canvas.h"
#include "forms/pixel_buffer_bmp.h"

namespace forms {

namespace {

// Holds the memory DC of a bitmap's canvas and the bitmap selected into it.
class MemoryCanvas : public TCanvas {
 public:
  // Selects the bitmap into the DC and remembers the object it replaced.
  MemoryCanvas(clarivex::UniqueMemoryDc dc, HBITMAP bitmap)
      : TCanvas(dc.get()), dc_(std::move(dc)), previous_(SelectObject(dc_.get(), bitmap)) {}
  // Putting the old object back frees the bitmap from the DC before dc_ is deleted.
  ~MemoryCanvas() { SelectObject(dc_.get(), previous_); }

 private:
  clarivex::UniqueMemoryDc dc_;
  HGDIOBJ previous_;
};

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() { ReleaseCanvas(); }

void TBitmap::ReleaseCanvas() { canvas_.reset(); }

void TBitmap::SetSize(int width, int height) {
  // The canvas goes first because it has the old bitmap selected.
  ReleaseCanvas();
  bitmap_.reset();
  bits_ = nullptr;
  width_ = width;
  height_ = height;
  // A non-positive size leaves an empty bitmap with no handle rather than throwing.
  if (width <= 0 || height <= 0) {
    width_ = height_ = 0;
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap_) {
    // The size is reset so that Width and Height agree with the missing handle when the exception
    // leaves.
    width_ = height_ = 0;
    throw std::runtime_error("Out of system resources creating a bitmap");
  }
  bits_ = static_cast<std::uint8_t*>(bits);
  // Every byte is zeroed, which gives transparent black.
  std::memset(bits_, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel);
}

std::uint8_t* TBitmap::ScanLine(int y) {
  GdiFlush();
  // Rows are width * 4 bytes with no padding, since 32-bit DIB rows are always a multiple of four
  // bytes.
  return bits_ + static_cast<std::ptrdiff_t>(y) * width_ * kBytesPerPixel;
}

PixelView TBitmap::Pixels() {
  GdiFlush();
  return PixelView{bits_, width_, height_, static_cast<std::ptrdiff_t>(width_) * kBytesPerPixel};
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<MemoryCanvas>(clarivex::UniqueMemoryDc(CreateCompatibleDC(nullptr)), bitmap_.get());
  }
  return *canvas_;
}

void TBitmap::Assign(const PixelBuffer& pixels) {
  SetSize(pixels.Width(), pixels.Height());
  // SetSize has already matched the dimensions, so each row is copied straight across.
  for (int y = 0; y < height_; ++y) std::memcpy(ScanLine(y), pixels.Row(y), static_cast<std::size_t>(pixels.Stride()));
}

void TBitmap::LoadFromFile(const std::string& path) { Assign(LoadBmpFile(path)); }

void TBitmap::SaveToFile(const std::string& path) {
  PixelBuffer pixels(width_, height_);
  // Each ScanLine call flushes GDI before its row is read.
  for (int y = 0; y < height_; ++y) std::memcpy(pixels.Row(y), ScanLine(y), static_cast<std::size_t>(pixels.Stride()));
  SaveBmpFile(pixels, path);
}

}  // namespace forms
