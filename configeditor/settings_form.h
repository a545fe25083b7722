// The settings editor's window: its controls hold the settings; it reads
// "clarivex_config" when it is created and writes it anew on "&Save".
//
// Its controls keep their designer names:
// - Image1: the banner picture at the top;
// - GroupBox1 "Style": RadioButton1 glass without blur, RadioButton2 glass
//   with blur, CheckBox1 dynamic lighting, Label2 and ComboBox1 its style;
// - GroupBox2 "TitleBar": Label1 the title font's name, SpeedButton2 "Set
//   Font..." (FontDialog1), CheckBox2 the text glow;
// - CheckBox3: start Clarivex with Windows;
// - GroupBox3, the applications never decorated: Label4, ListBox1 the list,
//   Label5 and Edit1 a program to add, Button1 "&Add", Button2 "&Remove";
// - BitBtn1 "&Save", BitBtn2 "&Close" (asks first when changes are not
//   saved), Label3 "Settings saved.";
// - SpeedButton1 "Clarivex": about the program.
#pragma once

#include <string>

#include "common/config_file.h"
#include "forms/check_controls.h"
#include "forms/combo_box.h"
#include "forms/edit_box.h"
#include "forms/font_dialog.h"
#include "forms/form.h"
#include "forms/group_box.h"
#include "forms/image_control.h"
#include "forms/list_box.h"
#include "forms/std_controls.h"

namespace clarivex::config {

class TForm1 : public forms::TForm {
 public:
  explicit TForm1(forms::TComponent* owner);

  void LoadSettings();
  // Writes the file; false (after saying why) when it could not.
  bool SaveSettings();

  forms::TImage* Image1;
  forms::TGroupBox* GroupBox1;
  forms::TRadioButton* RadioButton1;
  forms::TRadioButton* RadioButton2;
  forms::TCheckBox* CheckBox1;
  forms::TLabel* Label2;
  forms::TComboBox* ComboBox1;
  forms::TGroupBox* GroupBox2;
  forms::TLabel* Label1;
  forms::TSpeedButton* SpeedButton2;
  forms::TCheckBox* CheckBox2;
  forms::TButton* BitBtn1;
  forms::TButton* BitBtn2;
  forms::TSpeedButton* SpeedButton1;
  forms::TCheckBox* CheckBox3;  // Start Clarivex with Windows
  forms::TLabel* Label3;        // "Settings saved."
  forms::TFontDialog* FontDialog1;
  // The applications kept undecorated: the list, a name to add, and the
  // buttons that add it and remove the selected entry.
  forms::TGroupBox* GroupBox3;
  forms::TLabel* Label4;
  forms::TListBox* ListBox1;
  forms::TLabel* Label5;
  forms::TEdit* Edit1;
  forms::TButton* Button1;  // "&Add"
  forms::TButton* Button2;  // "&Remove"

 private:
  void RadioButton1Click();
  void RadioButton2Click();
  void SpeedButton2Click();
  void BitBtn1Click();
  void BitBtn2Click();
  // Asks before closing when the settings shown differ from those last
  // read or saved.
  void FormCloseQuery(bool& canClose);
  void CheckBox3Click();
  void Button1Click();
  void Button2Click();
  void ListBox1Click();

  // Builds the group of the applications kept undecorated, right of the
  // designed controls.
  void CreateExclusionControls();
  // Fills the list from exclusions_ and selects `index` (clamped).
  void ShowExclusions(int index);

  // Plain or blurred glass, with the lighting controls usable only for the
  // blurred kind.
  void SelectGlass(bool blurred);
  // "Tahoma : 12": the title font's name and size in points.
  std::string FontCaption();
  void ShowSaveFailure(const std::string& reason);
  // The settings as the controls show them, as "&Save" writes them.
  ConfigSettings SettingsShown();
  bool ChangedSinceSaved();
  // Saves unless Clarivex runs (then says so); true once saved.
  bool SaveUnlessClarivexRuns();

  Exclusions exclusions_;  // the applications kept undecorated: programs listed first, then classes
  // The file's text for the settings last read or saved: the settings shown
  // have changed when theirs differs.
  std::string savedText_;
};

}  // namespace clarivex::config
