// The About box of the converter.
#pragma once

#include "forms/form.h"
#include "forms/memo.h"
#include "forms/std_controls.h"

class TForm2 : public forms::TForm {
 public:
  explicit TForm2(forms::TComponent* owner);

  forms::TMemo* Memo1;
  forms::TButton* Button1;

  void Button1Click();
};

extern TForm2* Form2;
