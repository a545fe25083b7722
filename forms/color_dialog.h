// The system's colour chooser bound to a colour that it starts from and that
// takes the user's choice.
#pragma once

#include <windows.h>

#include "forms/component.h"

namespace forms {

class TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

  // Shows the dialog with its full part (the mixer) open; true when the user
  // confirmed, and Color then holds the choice.
  bool Execute(HWND owner = nullptr);

  COLORREF Color = RGB(0, 0, 0);
  // The chooser's sixteen custom colours, kept between showings.
  COLORREF CustomColors[16] = {};
};

}  // namespace forms
