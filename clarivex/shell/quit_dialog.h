// The quit dialog that the tray icon opens: "Quit" asks the control window
// for the orderly shutdown, "Hide" hides the dialog. It refuses every other
// way of closing.
//
// Its controls keep their designer names:
// - Image1: the splash picture behind everything;
// - SpeedButton1 "Quit", SpeedButton2 "Hide" (also Escape): the picture's
//   two buttons;
// - Button1 "&Quit", Button2 "&Hide": the same two below the picture, for
//   the keyboard (Alt+Q, Alt+H).
#pragma once

#include "forms/form.h"
#include "forms/image_control.h"
#include "forms/std_controls.h"

namespace clarivex {

class TForm2 : public forms::TForm {
 public:
  explicit TForm2(forms::TComponent* owner);
  ~TForm2() override;

  void FormCloseQuery(bool& canClose) { canClose = false; }
  void Quit();

  forms::TImage* Image1;
  forms::TSpeedButton* SpeedButton1;
  forms::TSpeedButton* SpeedButton2;
  forms::TButton* Button1;
  forms::TButton* Button2;
};

// The one quit dialog while it exists, else null.
extern TForm2* Form2;

}  // namespace clarivex
