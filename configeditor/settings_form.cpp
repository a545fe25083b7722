#include "configeditor/settings_form.h"

#include <cstring>
#include <fstream>

#include "common/autostart.h"
#include "common/config_file.h"
#include "common/data_folders_win.h"
#include "common/program_folder.h"
#include "common/protocol.h"
#include "configeditor/banner_picture.h"
#include "configeditor/save_question.h"
#include "forms/application.h"

namespace clarivex::config {
namespace {

forms::TFormDesign Design() {
  forms::TFormDesign design;
  design.className = "TForm1";
  design.caption = "Clarivex Setting";
  // The designed 597 and a column for the applications kept undecorated.
  design.clientWidth = 597 + 216;
  design.clientHeight = 430;
  design.borderStyle = forms::TBorderStyle::Dialog;
  design.minimizeBox = true;
  design.maximizeBox = false;
  design.position = forms::TPosition::ScreenCenter;
  return design;
}

constexpr char kRefusal[] = "You must unload Clarivex if you want to save the setting.";

}  // namespace

// Controls are created in the order the screen shows them, which is their Tab
// order: the area under the banner row by row, left to right, down to
// "&Save" and "&Close", then the column on the right.
TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, Design()) {
  Image1 = new forms::TImage(this, this, 0, 0, 600, 200);
  DrawBanner(Image1->Picture, Scale());

  GroupBox1 = new forms::TGroupBox(this, this, "Style", 8, 216, 289, 153);
  RadioButton1 = new forms::TRadioButton(this, GroupBox1, "Glass (Hardware acceleration)", 16, 14, 225, 41);
  RadioButton2 = new forms::TRadioButton(this, GroupBox1, "Glass with Blur (*)", 16, 61, 257, 25);
  CheckBox1 = new forms::TCheckBox(this, GroupBox1, "Enable Dynamic Lighting", 48, 92, 153, 25);
  Label2 = new forms::TLabel(this, GroupBox1, "Lighting Style:", 48, 123);
  ComboBox1 = new forms::TComboBox(this, GroupBox1, 144, 123, 73, 21, {"0", "1"});
  ComboBox1->SetText("0");
  RadioButton2->SetChecked(true);
  CheckBox1->SetChecked(true);
  RadioButton1->OnClick = [this] { RadioButton1Click(); };
  RadioButton2->OnClick = [this] { RadioButton2Click(); };

  GroupBox2 = new forms::TGroupBox(this, this, "TitleBar", 320, 216, 169, 137);
  Label1 = new forms::TLabel(this, GroupBox2, "Tahoma", 16, 32);
  SpeedButton2 = new forms::TSpeedButton(this, GroupBox2, "Set Font...", 16, 64, 113, 25);
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  CheckBox2 = new forms::TCheckBox(this, GroupBox2, "Enable Text Glow", 16, 104, 121, 25);
  CheckBox2->SetChecked(true);
  CheckBox2->SetEnabled(false);

  // The per-user Run value, switched at once: it is not part of the file.
  CheckBox3 = new forms::TCheckBox(this, this, "Start Clarivex with &Windows", 320, 362, 220, 25);
  CheckBox3->SetChecked(AutostartEnabled());
  CheckBox3->OnClick = [this] { CheckBox3Click(); };
  // Says that a save went through; the refusal and failures have boxes.
  Label3 = new forms::TLabel(this, this, "", 40, 374, 260, 16);
  BitBtn1 = new forms::TButton(this, this, "&Save", 40, 393, 73, 29);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2 = new forms::TButton(this, this, "&Close", 136, 393, 73, 29);
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn1->SetDefault(true);
  BitBtn2->SetCancel(true);
  SpeedButton1 = new forms::TSpeedButton(this, this, "Clarivex", 328, 397, 215, 25);

  // What the designed captions leave unsaid, said where the pointer rests.
  RadioButton2->SetHint(
      "(*) Each frame shows a blurred copy of the desktop behind it. It looks best and costs more processor "
      "time than plain glass.");
  const char* lightingHint =
      "The light that tints the blurred glass: 0 is cool daylight from the upper left, 1 is warm evening light "
      "rising from below.";
  Label2->SetHint(lightingHint);
  ComboBox1->SetHint(lightingHint);
  SpeedButton1->SetHint("Clarivex draws glass frames around the windows of your programs.");

  FontDialog1 = new forms::TFontDialog(this);
  FontDialog1->Font.SetName("Tahoma");
  // 12 points at any density: 16 pixels high at 96 dpi.
  FontDialog1->Font.SetSize(12);
  FontDialog1->Font.SetCharset(ANSI_CHARSET);

  CreateExclusionControls();
  LoadSettings();
  savedText_ = FormatConfig(SettingsShown());
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void TForm1::CreateExclusionControls() {
  GroupBox3 = new forms::TGroupBox(this, this, "Never decorated", 604, 8, 201, 414);
  // Each label stands just before its control: screen readers name the
  // control by it, and its mnemonic moves the focus there.
  Label4 = new forms::TLabel(this, GroupBox3, "&Programs kept undecorated:", 12, 22);
  Label4->SetShowAccelChar(true);
  ListBox1 = new forms::TListBox(this, GroupBox3, 12, 40, 177, 248);
  ListBox1->OnClick = [this] { ListBox1Click(); };
  Label5 = new forms::TLabel(this, GroupBox3, "Program &name, e.g. notepad.exe:", 12, 298);
  Label5->SetShowAccelChar(true);
  Edit1 = new forms::TEdit(this, GroupBox3, 12, 316, 177, 22);
  Edit1->SetMaxLength(200);
  Button1 = new forms::TButton(this, GroupBox3, "&Add", 12, 348, 80, 27);
  Button1->OnClick = [this] { Button1Click(); };
  Edit1->EnterButton = Button1;
  Button2 = new forms::TButton(this, GroupBox3, "&Remove", 109, 348, 80, 27);
  Button2->OnClick = [this] { Button2Click(); };
  Button2->SetEnabled(false);
  Edit1->SetHint("The file name of the program, as the Task Manager shows it. Its windows keep their own caption.");
}

void TForm1::ShowExclusions(int index) {
  ListBox1->Clear();
  for (const std::string& program : exclusions_.programs) ListBox1->Add(program);
  for (const std::string& windowClass : exclusions_.classes) ListBox1->Add(windowClass + " (class)");
  const int count = ListBox1->Count();
  if (count > 0) ListBox1->SetItemIndex(index < 0 ? 0 : (index < count ? index : count - 1));
  ListBox1Click();
}

void TForm1::ListBox1Click() { Button2->SetEnabled(ListBox1->ItemIndex() >= 0); }

void TForm1::Button1Click() {
  std::string name = Edit1->Text();
  // Blanks around a typed name are not part of it.
  name.erase(0, name.find_first_not_of(' '));
  name.erase(name.find_last_not_of(' ') + 1);
  if (!IsStorableExclusionName(name)) {
    MessageBoxA(Handle(),
                name.empty() ? "Type the file name of a program first, for example notepad.exe."
                             : "A program name cannot contain \"=\" or \";\".",
                forms::Application->Title().c_str(), MB_OK | MB_ICONINFORMATION);
    ::SetFocus(Edit1->Handle());
    return;
  }
  AddExclusion(exclusions_.programs, name);
  int shown = 0;
  for (const std::string& program : exclusions_.programs) {
    if (_stricmp(program.c_str(), name.c_str()) == 0) break;
    ++shown;
  }
  ShowExclusions(shown);
  Edit1->SetText("");
  ::SetFocus(Edit1->Handle());
}

void TForm1::Button2Click() {
  const int index = ListBox1->ItemIndex();
  if (index < 0) return;
  const auto programs = static_cast<int>(exclusions_.programs.size());
  if (index < programs) {
    exclusions_.programs.erase(exclusions_.programs.begin() + index);
  } else if (index - programs < static_cast<int>(exclusions_.classes.size())) {
    exclusions_.classes.erase(exclusions_.classes.begin() + (index - programs));
  }
  ShowExclusions(index);
  // The button may just have been disabled: the focus stays in the group.
  ::SetFocus((ListBox1->Count() > 0 ? static_cast<forms::TWinControl*>(ListBox1) : Edit1)->Handle());
}

void TForm1::LoadSettings() {
  std::ifstream file(SettingsFileToReadNow(), std::ios::binary);
  // Without a file the label keeps its designed caption.
  if (!file.is_open()) return;
  // Only the last value of each key counts, so each control is set once:
  // setting them entry by entry made a file of repeated entries take minutes.
  const ConfigOverrides read = ReadConfigOverrides(file);
  if (read.blurEnabled) SelectGlass(ConfigSwitchOn(*read.blurEnabled));
  if (read.lightingEnabled) CheckBox1->SetChecked(ConfigSwitchOn(*read.lightingEnabled));
  if (read.lightingNumber) ComboBox1->SetItemIndex(*read.lightingNumber);
  if (read.titlebarFontName) FontDialog1->Font.SetName(*read.titlebarFontName);
  if (read.titlebarFontSize) FontDialog1->Font.SetSize(SaneTitlebarFontSize(*read.titlebarFontSize));
  exclusions_ = read.exclusions;
  ShowExclusions(0);
  Label1->SetCaption(FontCaption());
}

ConfigSettings TForm1::SettingsShown() {
  ConfigSettings settings;
  settings.blurEnabled = !RadioButton1->Checked();
  settings.lightingEnabled = CheckBox1->Checked();
  settings.lightingNumber = ComboBox1->ItemIndex();
  settings.titlebarFontName = FontDialog1->Font.Name();
  settings.titlebarFontSize = FontDialog1->Font.Size();
  settings.exclusions = exclusions_;
  return settings;
}

bool TForm1::SaveSettings() {
  const ConfigSettings settings = SettingsShown();
  const DataFolders& folders = ProgramDataFolders();
  ConfigWriteResult result;
  if (EnsureFolder(folders.settingsFolder)) {
    result = WriteConfigFile(folders.settingsFile, settings);
  } else {
    result.reason = "Its folder could not be created.";
  }
  if (!result.ok) {
    Label3->SetCaption("");
    ShowSaveFailure(result.reason);
    return false;
  }
  savedText_ = FormatConfig(settings);
  Label3->SetCaption("Settings saved.");
  return true;
}

void TForm1::ShowSaveFailure(const std::string& reason) {
  const std::string text =
      "The settings could not be saved to the file \"" + ProgramDataFolders().settingsFile + "\".\n\n" + reason;
  MessageBoxA(Handle(), text.c_str(), forms::Application->Title().c_str(), MB_OK | MB_ICONERROR);
}

void TForm1::SelectGlass(bool blurred) {
  RadioButton2->SetChecked(blurred);
  RadioButton1->SetChecked(!blurred);
  CheckBox1->SetEnabled(blurred);
  ComboBox1->SetEnabled(blurred);
}

std::string TForm1::FontCaption() {
  return FontDialog1->Font.Name() + " : " + std::to_string(FontDialog1->Font.Size());
}

void TForm1::RadioButton1Click() {
  CheckBox1->SetEnabled(false);
  ComboBox1->SetEnabled(false);
}

void TForm1::RadioButton2Click() {
  CheckBox1->SetEnabled(true);
  ComboBox1->SetEnabled(true);
}

void TForm1::SpeedButton2Click() {
  // Confirmed or cancelled, the label shows the font as it now is.
  FontDialog1->Execute(Handle());
  Label1->SetCaption(FontCaption());
}

void TForm1::BitBtn1Click() { SaveUnlessClarivexRuns(); }

bool TForm1::SaveUnlessClarivexRuns() {
  if (FindWindowA(kControlWindowClass, nullptr)) {
    MessageBoxA(Handle(), kRefusal, forms::Application->Title().c_str(), MB_OK);
    return false;
  }
  return SaveSettings();
}

void TForm1::BitBtn2Click() { Close(); }

bool TForm1::ChangedSinceSaved() { return FormatConfig(SettingsShown()) != savedText_; }

void TForm1::FormCloseQuery(bool& canClose) {
  // "&Close", Escape, the close box and Alt+F4 all come here.
  if (!ChangedSinceSaved()) return;
  switch (AskToSaveChanges(*this)) {
    case SaveAnswer::Save:
      // A refused or failed save has said why; the changes stay on screen.
      canClose = SaveUnlessClarivexRuns();
      break;
    case SaveAnswer::DontSave:
      break;
    case SaveAnswer::Cancel:
      canClose = false;
      break;
  }
}

void TForm1::CheckBox3Click() {
  const bool wanted = CheckBox3->Checked();
  if (SetAutostart(wanted, ProgramFolder())) return;
  CheckBox3->SetChecked(!wanted);
  MessageBoxA(Handle(), "The setting \"Start Clarivex with Windows\" could not be changed in the registry.",
              forms::Application->Title().c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace clarivex::config
