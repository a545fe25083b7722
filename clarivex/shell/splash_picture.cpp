/*
 * Fills the bitmap pixel by pixel with a vertical gradient, an upper sheen and a diagonal glint,
 * each capped at 255, then writes the title with a drop shadow and a tagline over it.
 */
#include "shell/splash_picture.h"

#include <algorithm>

#include "forms/canvas.h"

namespace clarivex {

void PaintSplashPicture(forms::TBitmap& picture, int width, int height) {
  picture.SetSize(width, height);
  // A deep blue to light blue sky with a brighter sheen across the upper
  // third, the way light falls on glass.
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = picture.ScanLine(y);
    // t runs from 0 on the top row to 255 on the bottom one; max(1, …) keeps a one-row picture
    // from dividing by zero.
    const int t = y * 255 / std::max(1, height - 1);
    // For height 200, height/3 is 66: row 0 gets 66*90/66 = 90, falling to 0 at row 66.
    const int sheen = y < height / 3 ? (height / 3 - y) * 90 / std::max(1, height / 3) : 0;
    for (int x = 0; x < width; ++x) {
      // Brightest (40) where x = 2y + width/3, fading to 0 at 120 pixels either side.
      const int glint = std::max(0, 40 - std::abs(x - y * 2 - width / 3) / 3);
      row[4 * x + 0] = static_cast<std::uint8_t>(std::min(255, 150 + t / 3 + sheen / 2 + glint));
      row[4 * x + 1] = static_cast<std::uint8_t>(std::min(255, 70 + t / 4 + sheen + glint));
      row[4 * x + 2] = static_cast<std::uint8_t>(std::min(255, 20 + t / 8 + sheen + glint));
      row[4 * x + 3] = 255;
    }
  }
  forms::TCanvas& canvas = picture.Canvas();
  canvas.BrushClear = true;
  canvas.Font.SetName("Tahoma");
  canvas.Font.SetHeight(-56);
  canvas.Font.SetBold(true);
  canvas.Font.SetColor(RGB(20, 40, 90));
  // The dark copy, two pixels down and right, is drawn first so the light text lands on top as its
  // shadow.
  canvas.TextOut(38, 32, "Clarivex");
  canvas.Font.SetColor(RGB(250, 252, 255));
  canvas.TextOut(36, 30, "Clarivex");
  canvas.Font.SetHeight(-15);
  canvas.Font.SetBold(false);
  canvas.Font.SetColor(RGB(215, 230, 250));
  canvas.TextOut(40, 98, "Glass frames for every window");
}

}  // namespace clarivex
