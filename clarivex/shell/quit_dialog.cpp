/*
 * Builds the tray's quit dialog as a white, centred form that stays on top, with the splash
 * picture behind two speed buttons and two keyboard buttons, each pair wired to Quit or Hide. The
 * global Form2 points at the live dialog from its construction until its destructor. Quit hands
 * the orderly end to the control window when one exists, and does nothing otherwise.
 */
#include "shell/quit_dialog.h"

#include "common/build_number.h"
#include "shell/splash_picture.h"
#include "shell/vitrio4xp.h"

namespace clarivex {

TForm2* Form2 = nullptr;

namespace {

forms::TFormDesign QuitDialogDesign() {
  forms::TFormDesign d = forms::CenteredDialogDesign("TForm2", "Clarivex Build" CLARIVEX_BUILD_NUMBER, 594, 199, RGB(255, 255, 255));
  d.stayOnTop = true;
  return d;
}

}  // namespace

TForm2::TForm2(forms::TComponent* owner) : forms::TForm(owner, QuitDialogDesign()) {
  Form2 = this;
  Image1 = new forms::TImage(this, this, 0, 0, 600, 200);
  PaintSplashPicture(Image1->Picture, 600, 200);
  SpeedButton1 = new forms::TSpeedButton(this, this, "Quit", 24, 152, 57, 41);
  SpeedButton1->OnClick = [this] { Quit(); };
  SpeedButton2 = new forms::TSpeedButton(this, this, "Hide", 87, 151, 58, 41);
  SpeedButton2->OnClick = [this] { Hide(); };
  // Escape hides the dialog, as "Hide" does.
  SpeedButton2->SetCancel(true);
  Button1 = new forms::TButton(this, this, "&Quit", 8, 198, 73, 47, false);
  Button1->OnClick = [this] { Quit(); };
  Button2 = new forms::TButton(this, this, "&Hide", 95, 198, 74, 47, false);
  Button2->OnClick = [this] { Hide(); };
  // Any other way of closing is refused, because FormCloseQuery always clears canClose.
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

TForm2::~TForm2() {
  // Cleared only while it still points here, so a dialog made since keeps its entry.
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::Quit() {
  if (Vitrio4XP) Vitrio4XP->ShutDown();
}

}  // namespace clarivex
