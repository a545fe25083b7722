#include "forms/static_text.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                         int width, int height, bool sunken)
    : TWinControl(owner, parent) {
  CreateHandle("STATIC", caption, WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | (sunken ? SS_SUNKEN : 0),
               0, left, top, width, height, parent->Handle());
  SetColor(parent->Color());
  // Never cut the text: widen to it where the font needs more room.
  clarivex::WindowDc dc(Handle());
  clarivex::SelectedObject font(dc.get(), Font().Handle());
  SIZE extent{};
  GetTextExtentPoint32A(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
  const int needed = extent.cx + (sunken ? 4 : 0);
  if (needed > width) SetBounds(left, top, needed, height);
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
