#include "forms/static_text.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                         int width, int height, bool sunken)
    : TWinControl(owner, parent) {
  CreateChild("STATIC", caption, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | (sunken ? SS_SUNKEN : 0),
              0, left, top, width, height);
  SetColor(parent->Color());
  // Never cut the text: widen to it where the font needs more room.
  clarivex::WindowDc dc(Handle());
  clarivex::SelectedObject font(dc.get(), FontHandle());
  SIZE extent{};
  GetTextExtentPoint32A(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
  // The sunken bevel takes two pixels on each side at any scale.
  const int needed = extent.cx + (sunken ? 4 : 0);
  const RECT placed = BoundsRect();
  if (needed <= placed.right - placed.left) return;
  // It grows to the right where its parent has room, else to the left from
  // its right edge: a credit line at the right must not run off the form.
  const bool roomOnTheRight = placed.left + needed <= parent->ClientWidth();
  SetBounds(roomOnTheRight ? placed.left : placed.right - needed, placed.top, needed, placed.bottom - placed.top);
}

void TStaticText::SetColor(COLORREF color) {
  background_.reset(CreateSolidBrush(color));
  TWinControl::SetColor(color);
}

HBRUSH TStaticText::ControlColor(HDC dc) {
  SetTextColor(dc, Font().Color());
  SetBkColor(dc, Color());
  return background_.get();
}

}  // namespace forms
