// The quit dialog that the tray icon opens: "Quit" asks the control window
// for the orderly shutdown, "Hide" hides the dialog. It refuses every other
// way of closing.
#pragma once

#include "forms/form.h"
#include "forms/image_control.h"
#include "forms/std_controls.h"

namespace clarivex {

class TForm2 : public forms::TForm {
 public:
  explicit TForm2(forms::TComponent* owner);

  void FormCloseQuery(bool& canClose) { canClose = false; }
  void Quit();

  forms::TImage* Image1;
  forms::TSpeedButton* SpeedButton1;
  forms::TSpeedButton* SpeedButton2;
  forms::TButton* Button1;
  forms::TButton* Button2;
};

extern TForm2* Form2;

}  // namespace clarivex
