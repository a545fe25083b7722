// A whole number within a range, typed into an edit box or stepped with the
// up-down arrows beside it (and the Up and Down keys), both real windows.
#pragma once

#include "forms/edit_box.h"

namespace forms {

class TNumberEdit : public TEdit {
 public:
  // The rectangle holds the box and its arrows together.
  TNumberEdit(TComponent* owner, TWinControl* parent, int left, int top, int width, int height, int min, int max);

  // The number shown; typed text beyond the range counts as the nearest end,
  // an empty box as the lowest number.
  int Value() const;
  void SetValue(int value);
  HWND UpDownHandle() const { return upDown_; }

 private:
  HWND upDown_ = nullptr;  // a child of the same parent, destroyed with it
  int min_;
  int max_;
};

}  // namespace forms
