// A bitmap's canvas owns a memory DC with the bitmap selected into it: both
// GDI objects must go when the bitmap is resized or destroyed, or every frame
// a program builds and drops leaves its pixels behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "forms/bitmap.h"
#include "forms/canvas.h"

namespace {

struct GdiPair {
  HBITMAP bitmap;
  HDC dc;
};

GdiPair HandlesOf(forms::TBitmap& bitmap) { return {bitmap.Handle(), bitmap.Canvas().Handle()}; }

TEST(BitmapCanvas, DestroyingTheBitmapFreesItsPixelsAndItsDc) {
  auto bitmap = std::make_unique<forms::TBitmap>();
  bitmap->SetSize(50, 40);
  const GdiPair before = HandlesOf(*bitmap);
  ASSERT_EQ(GetObjectType(before.bitmap), static_cast<DWORD>(OBJ_BITMAP));
  ASSERT_EQ(GetObjectType(before.dc), static_cast<DWORD>(OBJ_MEMDC));

  bitmap.reset();
  EXPECT_EQ(GetObjectType(before.bitmap), 0u);
  EXPECT_EQ(GetObjectType(before.dc), 0u);
}

TEST(BitmapCanvas, ResizingReplacesBothObjectsAndTheCanvasDrawsIntoTheNewPixels) {
  forms::TBitmap bitmap;
  bitmap.SetSize(50, 40);
  const GdiPair old = HandlesOf(bitmap);

  bitmap.SetSize(20, 10);
  EXPECT_EQ(GetObjectType(old.bitmap), 0u);
  EXPECT_EQ(GetObjectType(old.dc), 0u);

  forms::TCanvas& canvas = bitmap.Canvas();
  canvas.BrushColor = RGB(10, 20, 30);
  canvas.FillRect(RECT{0, 0, 20, 10});
  const std::uint8_t* corner = bitmap.ScanLine(9) + 19 * 4;  // BGRA
  EXPECT_EQ(corner[0], 30);
  EXPECT_EQ(corner[1], 20);
  EXPECT_EQ(corner[2], 10);
}

}  // namespace
