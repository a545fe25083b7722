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
// - GroupBox4 "Look": Label6 and Swatch1, Label7 the glass colour and its
//   value, Button3 "C&olour..." (ColorDialog1), Label8 and NumberEdit1 the
//   tint strength, CheckBox4 to CheckBox8 the switches of the look;
// - GroupBox5 "Program looks": Label9, ListBox2 the rules, Button4 "A&dd...",
//   Button5 "C&hange...", Button6 "Remo&ve";
// - GroupBox3, the applications never decorated: Label4, ListBox1 the list,
//   Label5 and Edit1 a program to add, Button1 "&Add", Button2 "&Remove";
// - BitBtn1 "&Save", BitBtn2 "&Close" (asks first when changes are not
//   saved), Label3 "Settings saved.";
// - SpeedButton1 "Clarivex": about the program.
#pragma once

#include <string>

#include "common/config_file.h"
#include "forms/check_controls.h"
#include "forms/color_dialog.h"
#include "forms/combo_box.h"
#include "forms/edit_box.h"
#include "forms/font_dialog.h"
#include "forms/form.h"
#include "forms/group_box.h"
#include "forms/image_control.h"
#include "forms/list_box.h"
#include "forms/number_edit.h"
#include "forms/static_text.h"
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
  // The look of every frame.
  forms::TGroupBox* GroupBox4;
  forms::TLabel* Label6;          // "Glass colour:"
  forms::TStaticText* Swatch1;    // the colour itself
  forms::TLabel* Label7;          // its value, "#0A246A"
  forms::TButton* Button3;        // "C&olour..."
  forms::TLabel* Label8;          // "Tint s&trength (%):"
  forms::TNumberEdit* NumberEdit1;
  forms::TCheckBox* CheckBox4;    // follow the system's colour
  forms::TCheckBox* CheckBox5;    // paler look for inactive windows
  forms::TCheckBox* CheckBox6;    // keep-on-top button
  forms::TCheckBox* CheckBox7;    // roll-up button
  forms::TCheckBox* CheckBox8;    // opacity by the mouse wheel
  forms::TColorDialog* ColorDialog1;
  // The programs and window classes with a look of their own.
  forms::TGroupBox* GroupBox5;
  forms::TLabel* Label9;
  forms::TListBox* ListBox2;
  forms::TButton* Button4;  // "A&dd..."
  forms::TButton* Button5;  // "C&hange..."
  forms::TButton* Button6;  // "Remo&ve"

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
  void Button3Click();
  void CheckBox4Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void ListBox2Click();

  // Builds the group of the applications kept undecorated, right of the
  // designed controls.
  void CreateExclusionControls();
  // Fills the list from exclusions_ and selects `index` (clamped).
  void ShowExclusions(int index);
  // Builds the groups of the look and of the programs' looks, under the
  // designed controls.
  void CreateLookControls();
  void CreateProgramLookControls();
  // Shows the look settings in their controls.
  void ShowLook(const LookSettings& look);
  void ShowTint();
  // Fills the list from programLooks_ and selects `index` (clamped).
  void ShowProgramLooks(int index);
  // Adds the rule, or replaces the one of the same name and kind, and
  // selects it.
  void PutProgramLook(ProgramLook look);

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

  RgbColor tintColor_ = kDefaultTintColor;
  std::vector<ProgramLook> programLooks_;
  Exclusions exclusions_;  // the applications kept undecorated: programs listed first, then classes
  // The file's text for the settings last read or saved: the settings shown
  // have changed when theirs differs.
  std::string savedText_;
};

}  // namespace clarivex::config
