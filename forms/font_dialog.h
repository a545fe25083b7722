// The system's font chooser bound to a TFont that it starts from and that
// takes the user's choice.
#pragma once

#include "forms/component.h"
#include "forms/font.h"

namespace forms {

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* owner) : TComponent(owner) {}

  // Shows the dialog; true when the user confirmed, and Font then holds the
  // choice.
  bool Execute(HWND owner = nullptr);

  TFont Font;
};

}  // namespace forms
