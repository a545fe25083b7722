/*
 * TCanvas draws on a DC it does not own. Each text call selects the font through a SelectedObject
 * for that call only, and each fill creates its own brush.
 */
#include "forms/canvas.h"

#include "forms/bitmap.h"

namespace forms {

void TCanvas::TextOut(int x, int y, const std::string& text) {
  clarivex::SelectedObject font(dc_, Font.Handle());
  SetTextColor(dc_, Font.Color());
  // BrushClear decides whether the text's cells are filled with BrushColor.
  if (BrushClear) {
    SetBkMode(dc_, TRANSPARENT);
  } else {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, BrushColor);
  }
  ::TextOutA(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

SIZE TCanvas::TextExtent(const std::string& text) {
  clarivex::SelectedObject font(dc_, Font.Handle());
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

void TCanvas::FillRect(const RECT& rect) {
  clarivex::UniqueBrush brush(CreateSolidBrush(BrushColor));
  ::FillRect(dc_, &rect, brush.get());
}

void TCanvas::Draw(int x, int y, TBitmap& bitmap) {
  // The source is the bitmap's own memory canvas, which is created here on first draw.
  BitBlt(dc_, x, y, bitmap.Width(), bitmap.Height(), bitmap.Canvas().Handle(), 0, 0, SRCCOPY);
}

}  // namespace forms
