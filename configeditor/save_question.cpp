#include "configeditor/save_question.h"

#include "forms/application.h"
#include "forms/modal.h"
#include "forms/std_controls.h"

namespace clarivex::config {
namespace {

constexpr int kWidth = 372;
constexpr int kHeight = 84;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
constexpr int kMargin = 16;

forms::TFormDesign Design() {
  return forms::ModalDialogDesign("TSaveQuestion", forms::Application ? forms::Application->Title() : "", kWidth,
                                  kHeight);
}

// The dialog: the question, and the three answers in a row at the lower
// right, in the order Windows programs show them.
class TSaveQuestion : public forms::TForm {
 public:
  explicit TSaveQuestion(forms::TForm& owner) : forms::TForm(nullptr, Design()) {
    new forms::TLabel(this, this, "Do you want to save the changes to the settings?", kMargin, kMargin);
    const int top = kHeight - kMargin + 4 - kButtonHeight;
    int left = kWidth - kMargin + 4 - 3 * kButtonWidth - 2 * kButtonGap;
    // Created in Tab order; the first takes the focus when the dialog opens.
    auto* save = new forms::TButton(this, this, "&Save", left, top, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
    auto* dontSave = new forms::TButton(this, this, "Do&n't Save", left, top, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
    auto* cancel = new forms::TButton(this, this, "Cancel", left, top, kButtonWidth, kButtonHeight);
    save->SetDefault(true);
    cancel->SetCancel(true);
    save->OnClick = [this] { Answer(SaveAnswer::Save); };
    dontSave->OnClick = [this] { Answer(SaveAnswer::DontSave); };
    cancel->OnClick = [this] { Answer(SaveAnswer::Cancel); };
    forms::PlaceOver(*this, owner);
  }

  SaveAnswer Result() const { return answer_; }

 private:
  void Answer(SaveAnswer answer) {
    answer_ = answer;
    // The editor takes input again before the question goes: hiding the
    // active window while its owner is still disabled would let the system
    // activate another program's window instead of the editor.
    EnableWindow(GetWindow(Handle(), GW_OWNER), TRUE);
    Hide();
  }

  // The close box, like Escape, leaves everything as it is.
  SaveAnswer answer_ = SaveAnswer::Cancel;
};

}  // namespace

SaveAnswer AskToSaveChanges(forms::TForm& owner) {
  TSaveQuestion question(owner);
  MessageBeep(MB_ICONWARNING);
  forms::ShowModal(question);
  return question.Result();
}

}  // namespace clarivex::config
