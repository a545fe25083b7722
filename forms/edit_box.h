// A single line of text the user types, in a real EDIT window.
#pragma once

#include <string>

#include "forms/win_control.h"

namespace forms {

class TEdit : public TWinControl {
 public:
  TEdit(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);

  std::string Text() const { return Caption(); }
  void SetText(const std::string& text) { SetCaption(text); }
  // At most this many characters can be typed.
  void SetMaxLength(int length);

  // Enter in this box clicks this button instead of the form's default
  // one, the way Enter in a box that adds to a list adds.
  TWinControl* EnterButton = nullptr;

 protected:
  HBRUSH ControlColor(HDC dc) override;
};

}  // namespace forms
