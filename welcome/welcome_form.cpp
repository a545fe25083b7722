/*
 * Builds the welcome notice's window in code: a design record sets the dialog's size and
 * placement, then the constructor adds a banner, a badge cut over that banner, a white label and
 * an OK button. Each time the form is activated it looks for the control window by class; if
 * found, the label shows a greeting, otherwise the notice closes.
 */
#include "welcome/welcome_form.h"

#include "forms/art/pictures.h"
#include "common/protocol.h"

namespace clarivex::welcome {
namespace {

forms::TFormDesign Design() {
  forms::TFormDesign design;
  design.className = "TForm1";
  design.caption = "Welcome";
  design.clientWidth = 382;
  design.clientHeight = 100;
  design.borderStyle = forms::TBorderStyle::Dialog;
  design.position = forms::TPosition::ScreenCenter;
  return design;
}

// Negative, so the banner starts 5 units above the client area.
constexpr int kBackgroundTop = -5;
constexpr int kBadgeLeft = 40;
constexpr int kBadgeTop = 16;

}  // namespace

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, Design()) {
  // The notice is the program's only window: it has the taskbar button.
  SetWindowLongPtrA(Handle(), GWL_EXSTYLE, GetWindowLongPtrA(Handle(), GWL_EXSTYLE) | WS_EX_APPWINDOW);

  const forms::PixelBuffer background = art::PaintWelcomeBackground(Scale());
  Image2 = new forms::TImage(this, this, 0, kBackgroundTop, art::kBannerWidth, art::kBannerHeight);
  Image2->Picture.Assign(background);
  // Images are drawn opaque, so the badge comes with the background under it,
  // taken from where the form shows it over the background.
  Image1 = new forms::TImage(this, this, kBadgeLeft, kBadgeTop, art::kBadgeSize, art::kBadgeSize);
  // Banner rows start kBackgroundTop from the form's, so the badge's row in the banner is its form
  // row minus that offset, 16 + 5 units.
  Image1->Picture.Assign(art::PaintWelcomeBadgeOnBackground(
      background, Scale().Pixels(kBadgeLeft), Scale().Pixels(kBadgeTop) - Scale().Pixels(kBackgroundTop), Scale()));

  Label1 = new forms::TLabel(this, this, "Clarivex Loaded OK!", 96, 16);
  Label1->Font().SetName("Times New Roman");
  Label1->Font().SetHeight(-19);
  Label1->Font().SetColor(RGB(255, 255, 255));

  BitBtn1 = new forms::TBitBtn(this, this, "OK", 144, 43, 89, 33);
  BitBtn1->SetGlyph(art::PaintOkGlyph(Scale()));
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  // As default and cancel, Enter and Escape both press it, closing the notice.
  BitBtn1->SetDefault(true);
  BitBtn1->SetCancel(true);

  OnActivate = [this] { FormActivate(); };
}

void TForm1::FormActivate() {
  if (FindWindowA(kControlWindowClass, nullptr)) {
    Label1->Transparent = true;
    Label1->SetCaption("Welcome to Clarivex!");
    Label1->Invalidate();
  } else {
    Label1->SetCaption("None");
    Close();
  }
}

void TForm1::BitBtn1Click() { Close(); }

}  // namespace clarivex::welcome
