/*
 * Creates a real EDIT control with a sunken edge that scrolls sideways, and colours it with the
 * font's colour on the system window colour.
 */
#include "forms/edit_box.h"

namespace forms {

TEdit::TEdit(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TWinControl(owner, parent) {
  CreateChild("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, left, top, width,
              height);
}

// EM_SETLIMITTEXT counts characters; 0 sets the control's own maximum.
void TEdit::SetMaxLength(int length) { SendMessageA(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0); }

HBRUSH TEdit::ControlColor(HDC dc) {
  SetTextColor(dc, Font().Color());
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  // The system colour brush belongs to the system and must not be deleted.
  return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace forms
