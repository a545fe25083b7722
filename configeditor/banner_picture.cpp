/*
 * Draws the editor banner: it copies the painted picture, then writes the name and a tagline over
 * it, with each size and position given in design units that the form's scale converts to pixels.
 */
#include "configeditor/banner_picture.h"

#include "forms/art/pictures.h"
#include "forms/canvas.h"

namespace clarivex::config {

void DrawBanner(forms::TBitmap& banner, const forms::DesignScale& scale) {
  banner.Assign(art::PaintEditorBanner(scale));
  forms::TCanvas& canvas = banner.Canvas();
  canvas.BrushClear = true;
  canvas.Font.SetName("Tahoma");
  canvas.Font.SetBold(true);
  canvas.Font.SetHeight(scale.Pixels(-46));
  canvas.Font.SetColor(RGB(255, 255, 255));
  canvas.TextOut(scale.Pixels(34), scale.Pixels(58), "Clarivex");
  canvas.Font.SetBold(false);
  canvas.Font.SetHeight(scale.Pixels(-15));
  canvas.Font.SetColor(RGB(188, 222, 240));
  canvas.TextOut(scale.Pixels(38), scale.Pixels(116), "Glass frames for your windows");
  // GdiFlush makes batched GDI drawing complete before the bitmap is used.
  GdiFlush();
}

}  // namespace clarivex::config
