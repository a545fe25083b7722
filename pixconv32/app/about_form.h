// The About box of the converter. Its controls keep their designer names:
// Memo1, the text about the tool and its libraries; Button1, "OK".
#pragma once

#include "forms/form.h"
#include "forms/memo.h"
#include "forms/std_controls.h"

class TForm2 : public forms::TForm {
 public:
  explicit TForm2(forms::TComponent* owner);
  ~TForm2() override;

  forms::TMemo* Memo1;
  forms::TButton* Button1;

  void Button1Click();
};

// The About box while it exists, else null.
extern TForm2* Form2;
