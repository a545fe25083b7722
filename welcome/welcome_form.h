// The welcome notice: greets the user while Clarivex's control window exists
// and closes itself when it is activated and finds none. Its controls keep
// their designer names: Image2, the banner behind everything; Image1, the
// badge; Label1, "Clarivex Loaded OK!"; BitBtn1, "OK".
#pragma once

#include "forms/bit_btn.h"
#include "forms/form.h"
#include "forms/image_control.h"
#include "forms/std_controls.h"

namespace clarivex::welcome {

class TForm1 : public forms::TForm {
 public:
  explicit TForm1(forms::TComponent* owner);

  forms::TImage* Image2;
  forms::TImage* Image1;
  forms::TLabel* Label1;
  forms::TBitBtn* BitBtn1;

 private:
  void FormActivate();
  void BitBtn1Click();
};

}  // namespace clarivex::welcome
