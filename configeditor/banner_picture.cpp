#include "configeditor/banner_picture.h"

#include "forms/art/pictures.h"
#include "forms/canvas.h"

namespace clarivex::config {

void DrawBanner(forms::TBitmap& banner) {
  banner.Assign(art::PaintEditorBanner());
  forms::TCanvas& canvas = banner.Canvas();
  canvas.BrushClear = true;
  canvas.Font.SetName("Tahoma");
  canvas.Font.SetBold(true);
  canvas.Font.SetHeight(-46);
  canvas.Font.SetColor(RGB(255, 255, 255));
  canvas.TextOut(34, 58, "Clarivex");
  canvas.Font.SetBold(false);
  canvas.Font.SetHeight(-15);
  canvas.Font.SetColor(RGB(188, 222, 240));
  canvas.TextOut(38, 116, "Glass frames for your windows");
  GdiFlush();
}

}  // namespace clarivex::config
