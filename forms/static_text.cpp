#include "forms/static_text.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                         int width, int height, bool sunken, TKeptEdge keptEdge)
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
  // It grows away from the edge it keeps, and never out of its parent.
  const bool keepRight = keptEdge == TKeptEdge::Right || placed.left + needed > parent->ClientWidth();
  SetBounds(keepRight ? placed.right - needed : placed.left, placed.top, needed, placed.bottom - placed.top);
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
