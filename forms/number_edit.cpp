/*
 * Builds a numeric edit with an up-down control: the edit takes only digits and no more characters
 * than the maximum has, the arrows take the right strip of the designed rectangle and are bound to
 * the edit as its buddy, and every read and write is clamped to the range.
 */
#include "forms/number_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace forms {

TNumberEdit::TNumberEdit(TComponent* owner, TWinControl* parent, int left, int top, int width, int height, int min,
                         int max)
    : TEdit(owner, parent, left, top, width, height), min_(min), max_(max) {
  SetWindowLongPtrA(Handle(), GWL_STYLE, GetWindowLongPtrA(Handle(), GWL_STYLE) | ES_NUMBER);
  // A maximum of 250 allows three characters.
  SetMaxLength(static_cast<int>(std::to_string(max).size()));
  // The arrows take the right end of the designed rectangle, beside the
  // box, not over its border: the two stay apart as every control does.
  const RECT placed = BoundsRect();
  const int arrowsWidth = GetSystemMetrics(SM_CXVSCROLL);
  SetBounds(placed.left, placed.top, placed.right - placed.left - arrowsWidth, placed.bottom - placed.top);
  upDown_ = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                            placed.right - arrowsWidth, placed.top, arrowsWidth, placed.bottom - placed.top,
                            GetParent(Handle()), nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
  SendMessageA(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
  SetValue(min);
}

int TNumberEdit::Value() const {
  const std::string text = Text();
  // strtol stops at the first non-digit; an empty box counts as min, and 999 with max 250 gives
  // 250.
  const long typed = text.empty() ? min_ : std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(typed, min_, max_));
}

void TNumberEdit::SetValue(int value) {
  value = std::clamp(value, min_, max_);
  // Both the arrows' position and the text are set, so stepping continues from the new value.
  SendMessageA(upDown_, UDM_SETPOS32, 0, static_cast<LPARAM>(value));
  SetText(std::to_string(value));
}

}  // namespace forms
