/*
 * Wraps a multi-line EDIT child window that keeps Enter as a line break and scrolls both ways;
 * lines are joined into a single caption.
 */
#include "forms/memo.h"

namespace forms {

TMemo::TMemo(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TWinControl(owner, parent) {
  CreateChild("EDIT", "",
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                  ES_AUTOHSCROLL | ES_WANTRETURN,
              WS_EX_CLIENTEDGE, left, top, width, height);
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  // Joins with CR LF, which EDIT shows as line breaks: {"a","b"} becomes "a\r\nb", with no
  // trailing break.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  SetCaption(text);
}

HBRUSH TMemo::ControlColor(HDC dc) {
  SetTextColor(dc, Font().Color());
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace forms
