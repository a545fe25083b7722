/*
 * Draws a loaded picture onto the parent's device context, stretched into bounds placed once at
 * construction; an empty picture draws nothing.
 */
#include "forms/image_control.h"

#include "forms/canvas.h"
#include "forms/win_control.h"

namespace forms {

TImage::TImage(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TComponent(owner), parent_(parent), bounds_(parent->ChildRect(left, top, width, height)) {}

void TImage::PaintOn(HDC dc) {
  if (Picture.Width() == 0) return;
  // HALFTONE keeps shrunk pictures smooth.
  SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, bounds_.left, bounds_.top, bounds_.right - bounds_.left, bounds_.bottom - bounds_.top,
             Picture.Canvas().Handle(), 0, 0, Picture.Width(), Picture.Height(), SRCCOPY);
}

}  // namespace forms
