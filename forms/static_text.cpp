#include "static_text.h"

namespace forms {

TStaticText::TStaticText(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                         int width, int height, bool sunken)
    : TWinControl(owner, parent) {
  CreateHandle("STATIC", caption, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | (sunken ? SS_SUNKEN : 0), 0, left,
               top, width, height, parent->Handle());
  SetColor(parent->Color());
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
