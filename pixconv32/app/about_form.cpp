#include "pixconv32/app/about_form.h"

TForm2* Form2 = nullptr;

namespace {

forms::TFormDesign AboutDesign() {
  forms::TFormDesign d;
  d.className = "TForm2";
  d.caption = "About";
  d.clientWidth = 345;
  d.clientHeight = 302;
  d.borderStyle = forms::TBorderStyle::ToolWindow;
  d.position = forms::TPosition::ScreenCenter;
  return d;
}

}  // namespace

TForm2::TForm2(forms::TComponent* owner) : forms::TForm(owner, AboutDesign()) {
  Form2 = this;
  Memo1 = new forms::TMemo(this, this, 8, 24, 329, 209);
  Memo1->SetLines({"PixConvert32   Version 2.0  (2007.7)", "", "Convert 32-Bit PNG files to 32-Bit BMP files."});
  Button1 = new forms::TButton(this, this, "OK", 128, 252, 89, 33);
  Button1->OnClick = [this] { Button1Click(); };
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::Button1Click() { Close(); }
