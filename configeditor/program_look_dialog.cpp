/*
 * Edits one program's look in a modal window, returning the edited copy of the look it was given.
 * The constructor copies each field into its control; for a field the rule leaves to the general
 * settings, the control still shows a starting value with its box unchecked. OK rebuilds a look
 * from the controls through LookShown, checks it, stores it in result_ and hides the window.
 * Cancel hides it with result_ left empty. EditProgramLook runs this sequence and hands back
 * result_.
 */
#include "configeditor/program_look_dialog.h"

#include "common/config_file.h"
#include "common/program_look_text.h"
#include "configeditor/color_convert.h"
#include "forms/application.h"
#include "forms/check_controls.h"
#include "forms/color_dialog.h"
#include "forms/combo_box.h"
#include "forms/edit_box.h"
#include "forms/modal.h"
#include "forms/number_edit.h"
#include "forms/static_text.h"
#include "forms/std_controls.h"

namespace clarivex::config {
namespace {

constexpr int kWidth = 330;
constexpr int kHeight = 276;

// The choices of a switch that a rule may leave to the general settings.
const std::vector<std::string> kSwitchChoices = {"As the others", "On", "Off"};

// Maps an unset switch to index 0 ("As the others"), true to 1 ("On") and false to 2 ("Off").
// SwitchOf reverses this, and any other index, such as -1 when nothing is selected, gives an unset
// switch.
int SwitchChoice(const std::optional<bool>& value) { return value ? (*value ? 1 : 2) : 0; }
std::optional<bool> SwitchOf(int choice) {
  if (choice == 1) return true;
  if (choice == 2) return false;
  return std::nullopt;
}

// Controls are created in the order the screen shows them, which is their
// Tab order; each label stands just before the control it names.
class TProgramLookDialog : public forms::TForm {
 public:
  TProgramLookDialog(forms::TForm& owner, const ProgramLook& look, RgbColor generalTint)
      : forms::TForm(nullptr, forms::ModalDialogDesign("TProgramLookDialog", "Program look", kWidth, kHeight)) {
    auto* nameLabel = new forms::TLabel(this, this, "&Name (program file or window class):", 12, 12);
    nameLabel->SetShowAccelChar(true);
    name_ = new forms::TEdit(this, this, 12, 30, 306, 22);
    name_->SetMaxLength(200);
    name_->SetText(look.name);
    byProgram_ = new forms::TRadioButton(this, this, "By &program file", 12, 60, 140, 20);
    byClassButton_ = new forms::TRadioButton(this, this, "By window &class", 160, 60, 158, 20);
    (look.byClass ? byClassButton_ : byProgram_)->SetChecked(true);

    ownTint_ = new forms::TCheckBox(this, this, "Own &tint colour:", 12, 90, 130, 20);
    swatch_ = new forms::TStaticText(this, this, "", 150, 90, 22, 20, true);
    tintText_ = new forms::TLabel(this, this, "#000000", 178, 93);
    chooseTint_ = new forms::TButton(this, this, "Co&lour...", 238, 88, 80, 24);
    ownStrength_ = new forms::TCheckBox(this, this, "Own tint &strength (%):", 12, 120, 170, 20);
    strength_ = new forms::TNumberEdit(this, this, 238, 119, 80, 22, 0, kMaxTintStrength);
    ownOpacity_ = new forms::TCheckBox(this, this, "Own glass &opacity (%):", 12, 150, 170, 20);
    opacity_ = new forms::TNumberEdit(this, this, 238, 149, 80, 22, kMinGlassOpacity, kMaxGlassOpacity);
    auto* blurLabel = new forms::TLabel(this, this, "&Blur:", 12, 184);
    blurLabel->SetShowAccelChar(true);
    blur_ = new forms::TComboBox(this, this, 150, 180, 168, 21, kSwitchChoices, true);
    auto* buttonsLabel = new forms::TLabel(this, this, "E&xtra caption buttons:", 12, 212);
    buttonsLabel->SetShowAccelChar(true);
    buttons_ = new forms::TComboBox(this, this, 150, 208, 168, 21, kSwitchChoices, true);
    auto* ok = new forms::TButton(this, this, "OK", 158, 242, 75, 25);
    auto* cancel = new forms::TButton(this, this, "Cancel", 243, 242, 75, 25);
    ok->SetDefault(true);
    cancel->SetCancel(true);
    ok->OnClick = [this] { Confirm(); };
    cancel->OnClick = [this] { Hide(); };

    // Without a tint of its own, the chooser starts from the general tint. tint_ keeps its colour
    // while the box is unchecked, so checking the box later shows that colour.
    tint_ = look.tintColor.value_or(generalTint);
    ownTint_->SetChecked(look.tintColor.has_value());
    ownStrength_->SetChecked(look.tintStrength.has_value());
    // Unchecked values still show a number: the default strength and full opacity. LookShown
    // ignores them unless their box is checked.
    strength_->SetValue(look.tintStrength.value_or(kDefaultTintStrength));
    ownOpacity_->SetChecked(look.glassOpacity.has_value());
    opacity_->SetValue(look.glassOpacity.value_or(kMaxGlassOpacity));
    blur_->SetItemIndex(SwitchChoice(look.blur));
    buttons_->SetItemIndex(SwitchChoice(look.extraButtons));
    // The three boxes share one handler, which recomputes every enabled state at once.
    ownTint_->OnClick = ownStrength_->OnClick = ownOpacity_->OnClick = [this] { EnableValues(); };
    chooseTint_->OnClick = [this] { ChooseTint(); };
    // These run only after tint_ and the boxes are set, so the swatch and the enabled controls
    // match the starting look.
    ShowTint();
    EnableValues();

    forms::PlaceOver(*this, owner);
  }

  const std::optional<ProgramLook>& Result() const { return result_; }

 private:
  ProgramLook LookShown() const {
    ProgramLook look;
    look.name = name_->Text();
    // Blanks around a typed name are not part of it.
    look.name.erase(0, look.name.find_first_not_of(' '));
    // For an all-blank name, the first erase empties the string. find_last_not_of then gives npos,
    // npos + 1 wraps to 0, and erase(0) is harmless. For example, "  a.exe " becomes "a.exe".
    look.name.erase(look.name.find_last_not_of(' ') + 1);
    look.byClass = byClassButton_->Checked();
    if (ownTint_->Checked()) look.tintColor = tint_;
    if (ownStrength_->Checked()) look.tintStrength = strength_->Value();
    if (ownOpacity_->Checked()) look.glassOpacity = opacity_->Value();
    look.blur = SwitchOf(blur_->ItemIndex());
    look.extraButtons = SwitchOf(buttons_->ItemIndex());
    return look;
  }

  void Confirm() {
    const ProgramLook look = LookShown();
    // On a refused look the window stays open, result_ is unchanged and the focus returns to the
    // name. The empty-name message is chosen only when trimming left nothing.
    if (!IsStorableProgramLook(look)) {
      MessageBoxA(Handle(),
                  look.name.empty() ? "Type the file name of a program or a window class first, for example notepad.exe."
                                    : "A name cannot contain \"=\", \";\" or \"|\", nor be this long.",
                  forms::Application->Title().c_str(), MB_OK | MB_ICONINFORMATION);
      ::SetFocus(name_->Handle());
      return;
    }
    // result_ is set only here, so Cancel, Escape or the close box leave it empty.
    result_ = look;
    Hide();
  }

  void ChooseTint() {
    forms::TColorDialog chooser(nullptr);
    chooser.Color = ToColorRef(tint_);
    // A cancelled chooser leaves tint_ and the swatch unchanged.
    if (chooser.Execute(Handle())) {
      tint_ = FromColorRef(chooser.Color);
      ShowTint();
    }
  }

  void ShowTint() {
    swatch_->SetColor(ToColorRef(tint_));
    tintText_->SetCaption(ColorText(tint_));
  }

  void EnableValues() {
    chooseTint_->SetEnabled(ownTint_->Checked());
    strength_->SetEnabled(ownStrength_->Checked());
    // The up-down arrows are a separate window, so they are disabled separately; otherwise they
    // could still change a disabled value.
    EnableWindow(strength_->UpDownHandle(), ownStrength_->Checked());
    opacity_->SetEnabled(ownOpacity_->Checked());
    EnableWindow(opacity_->UpDownHandle(), ownOpacity_->Checked());
  }

  RgbColor tint_ = kDefaultTintColor;
  forms::TEdit* name_;
  forms::TRadioButton* byProgram_;
  forms::TRadioButton* byClassButton_;
  forms::TCheckBox* ownTint_;
  forms::TStaticText* swatch_;
  forms::TLabel* tintText_;
  forms::TButton* chooseTint_;
  forms::TCheckBox* ownStrength_;
  forms::TNumberEdit* strength_;
  forms::TCheckBox* ownOpacity_;
  forms::TNumberEdit* opacity_;
  forms::TComboBox* blur_;
  forms::TComboBox* buttons_;
  std::optional<ProgramLook> result_;
};

}  // namespace

// The dialog lives on the stack, and ShowModal returns once Hide is called. The result is copied
// out before the dialog is destroyed.
std::optional<ProgramLook> EditProgramLook(forms::TForm& owner, const ProgramLook& look, RgbColor generalTint) {
  TProgramLookDialog dialog(owner, look, generalTint);
  forms::ShowModal(dialog);
  return dialog.Result();
}

}  // namespace clarivex::config
