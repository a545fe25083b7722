#include "configeditor/settings_form.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/autostart.h"
#include "common/config_file.h"
#include "common/data_folders_win.h"
#include "common/program_folder.h"
#include "common/program_look_text.h"
#include "common/win_handles.h"
#include "common/protocol.h"
#include "configeditor/banner_picture.h"
#include "configeditor/color_convert.h"
#include "configeditor/program_look_dialog.h"
#include "configeditor/save_question.h"
#include "forms/application.h"

namespace clarivex::config {
namespace {

// The row of the look groups, between the designed groups and the buttons
// at the bottom, which move down by this much.
constexpr int kLookRowTop = 394;
constexpr int kLookGroupHeight = 178;
constexpr int kLookRowHeight = 202;

forms::TFormDesign Design() {
  forms::TFormDesign design;
  design.className = "TForm1";
  design.caption = "Clarivex Setting";
  // The designed 597 and a column for the applications kept undecorated;
  // the designed 430 and a row for the look of the frames.
  design.clientWidth = 597 + 216;
  design.clientHeight = 430 + kLookRowHeight;
  design.borderStyle = forms::TBorderStyle::Dialog;
  design.minimizeBox = true;
  design.maximizeBox = false;
  design.position = forms::TPosition::ScreenCenter;
  return design;
}

constexpr char kRefusal[] = "You must unload Clarivex if you want to save the setting.";

}  // namespace

// Controls are created in the order the screen shows them, which is their Tab
// order: the area under the banner row by row, left to right (the look and
// the programs' looks under the designed groups), down to "&Save" and
// "&Close", then the column on the right.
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
  CreateLookControls();
  CreateProgramLookControls();
  // Says that a save went through; the refusal and failures have boxes.
  Label3 = new forms::TLabel(this, this, "", 40, 374 + kLookRowHeight, 260, 16);
  BitBtn1 = new forms::TButton(this, this, "&Save", 40, 393 + kLookRowHeight, 73, 29);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BitBtn2 = new forms::TButton(this, this, "&Close", 136, 393 + kLookRowHeight, 73, 29);
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  BitBtn1->SetDefault(true);
  BitBtn2->SetCancel(true);
  SpeedButton1 = new forms::TSpeedButton(this, this, "Clarivex", 328, 397 + kLookRowHeight, 215, 25);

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
  // As tall as the window's other rows: its list takes the room they add.
  const int added = kLookRowTop + kLookGroupHeight - 422;
  GroupBox3 = new forms::TGroupBox(this, this, "Never decorated", 604, 8, 201, 414 + added);
  // Each label stands just before its control: screen readers name the
  // control by it, and its mnemonic moves the focus there.
  Label4 = new forms::TLabel(this, GroupBox3, "&Programs kept undecorated:", 12, 22);
  Label4->SetShowAccelChar(true);
  ListBox1 = new forms::TListBox(this, GroupBox3, 12, 40, 177, 248 + added);
  ListBox1->OnClick = [this] { ListBox1Click(); };
  Label5 = new forms::TLabel(this, GroupBox3, "Program &name, e.g. notepad.exe:", 12, 298 + added);
  Label5->SetShowAccelChar(true);
  Edit1 = new forms::TEdit(this, GroupBox3, 12, 316 + added, 177, 22);
  Edit1->SetMaxLength(200);
  Button1 = new forms::TButton(this, GroupBox3, "&Add", 12, 348 + added, 80, 27);
  Button1->OnClick = [this] { Button1Click(); };
  Edit1->EnterButton = Button1;
  Button2 = new forms::TButton(this, GroupBox3, "&Remove", 109, 348 + added, 80, 27);
  Button2->OnClick = [this] { Button2Click(); };
  Button2->SetEnabled(false);
  Edit1->SetHint("The file name of the program, as the Task Manager shows it. Its windows keep their own caption.");
}

void TForm1::CreateLookControls() {
  GroupBox4 = new forms::TGroupBox(this, this, "Look", 8, kLookRowTop, 289, kLookGroupHeight);
  Label6 = new forms::TLabel(this, GroupBox4, "Glass colour:", 12, 24);
  Swatch1 = new forms::TStaticText(this, GroupBox4, "", 92, 20, 22, 20, true);
  Label7 = new forms::TLabel(this, GroupBox4, "#000000", 120, 24);
  Button3 = new forms::TButton(this, GroupBox4, "C&olour...", 196, 19, 81, 23);
  Button3->OnClick = [this] { Button3Click(); };
  Label8 = new forms::TLabel(this, GroupBox4, "Tint s&trength (%):", 12, 52);
  Label8->SetShowAccelChar(true);
  NumberEdit1 = new forms::TNumberEdit(this, GroupBox4, 196, 48, 81, 22, 0, kMaxTintStrength);
  CheckBox4 = new forms::TCheckBox(this, GroupBox4, "Follow the s&ystem's colour", 12, 74, 265, 20);
  CheckBox4->OnClick = [this] { CheckBox4Click(); };
  CheckBox5 = new forms::TCheckBox(this, GroupBox4, "Paler look for &inactive windows", 12, 94, 265, 20);
  CheckBox6 = new forms::TCheckBox(this, GroupBox4, "&Keep-on-top button in the caption", 12, 114, 265, 20);
  CheckBox7 = new forms::TCheckBox(this, GroupBox4, "Ro&ll-up button in the caption", 12, 134, 265, 20);
  CheckBox8 = new forms::TCheckBox(this, GroupBox4, "Change opacity with the &mouse wheel", 12, 154, 265, 20);
  ColorDialog1 = new forms::TColorDialog(this);
  NumberEdit1->SetHint("How much of the glass colour is mixed into the glass: 0 leaves the glass as the skin draws it.");
  CheckBox4->SetHint("The window colour of Windows, or the caption colour of classic Windows, in place of the colour above.");
  CheckBox8->SetHint("Turning the mouse wheel over a caption makes its window more or less transparent.");
  ShowLook(LookSettings{});
}

void TForm1::CreateProgramLookControls() {
  GroupBox5 = new forms::TGroupBox(this, this, "Program looks", 304, kLookRowTop, 293, kLookGroupHeight);
  Label9 = new forms::TLabel(this, GroupBox5, "Pro&grams with a look of their own:", 12, 22);
  Label9->SetShowAccelChar(true);
  ListBox2 = new forms::TListBox(this, GroupBox5, 12, 40, 269, 98, true);
  ListBox2->OnClick = [this] { ListBox2Click(); };
  ListBox2->OnDblClick = [this] { Button5Click(); };
  Button4 = new forms::TButton(this, GroupBox5, "A&dd...", 12, 146, 83, 25);
  Button4->OnClick = [this] { Button4Click(); };
  Button5 = new forms::TButton(this, GroupBox5, "C&hange...", 105, 146, 83, 25);
  Button5->OnClick = [this] { Button5Click(); };
  Button6 = new forms::TButton(this, GroupBox5, "Remo&ve", 198, 146, 83, 25);
  Button6->OnClick = [this] { Button6Click(); };
  ListBox2->SetHint("A program's windows (or a window class's) take these fields instead of the general look.");
  ShowProgramLooks(0);
}

void TForm1::ShowLook(const LookSettings& look) {
  tintColor_ = look.tintColor;
  ShowTint();
  NumberEdit1->SetValue(look.tintStrength);
  CheckBox4->SetChecked(look.tintFollowsSystem);
  CheckBox5->SetChecked(look.paleInactive);
  CheckBox6->SetChecked(look.keepOnTopButton);
  CheckBox7->SetChecked(look.rollUpButton);
  CheckBox8->SetChecked(look.wheelOpacity);
  CheckBox4Click();
}

void TForm1::ShowTint() {
  Swatch1->SetColor(ToColorRef(tintColor_));
  Label7->SetCaption(ColorText(tintColor_));
}

void TForm1::Button3Click() {
  ColorDialog1->Color = ToColorRef(tintColor_);
  if (ColorDialog1->Execute(Handle())) {
    tintColor_ = FromColorRef(ColorDialog1->Color);
    ShowTint();
  }
}

// While the system's colour is followed, the chosen one is kept but unused.
void TForm1::CheckBox4Click() { Button3->SetEnabled(!CheckBox4->Checked()); }

void TForm1::ShowProgramLooks(int index) {
  ListBox2->Clear();
  int widest = 0;
  clarivex::WindowDc dc(ListBox2->Handle());
  clarivex::SelectedObject font(dc.get(), ListBox2->FontHandle());
  for (const ProgramLook& look : programLooks_) {
    const std::string line = DescribeProgramLook(look);
    ListBox2->Add(line);
    SIZE extent{};
    GetTextExtentPoint32A(dc.get(), line.c_str(), static_cast<int>(line.size()), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  // Rules read in words may run longer than the list is wide.
  ListBox2->SetHorizontalExtent(widest + ListBox2->Scale().Pixels(6));
  const int count = ListBox2->Count();
  if (count > 0) ListBox2->SetItemIndex(index < 0 ? 0 : (index < count ? index : count - 1));
  ListBox2Click();
}

void TForm1::ListBox2Click() {
  const bool selected = ListBox2->ItemIndex() >= 0;
  Button5->SetEnabled(selected);
  Button6->SetEnabled(selected);
}

void TForm1::PutProgramLook(ProgramLook look) {
  const std::string name = look.name;
  const bool byClass = look.byClass;
  SetProgramLook(programLooks_, std::move(look));
  int shown = 0;
  for (const ProgramLook& l : programLooks_) {
    if (l.byClass == byClass && SameNameIgnoringCase(l.name, name)) break;
    ++shown;
  }
  ShowProgramLooks(shown);
}

void TForm1::Button4Click() {
  if (std::optional<ProgramLook> look = EditProgramLook(*this, ProgramLook{}, tintColor_)) PutProgramLook(*look);
  ::SetFocus(ListBox2->Handle());
}

void TForm1::Button5Click() {
  const int index = ListBox2->ItemIndex();
  if (index < 0 || index >= static_cast<int>(programLooks_.size())) return;
  if (std::optional<ProgramLook> look =
          EditProgramLook(*this, programLooks_[static_cast<std::size_t>(index)], tintColor_)) {
    // A changed name or kind may now match another rule, which it replaces.
    programLooks_.erase(programLooks_.begin() + index);
    PutProgramLook(*look);
  }
  ::SetFocus(ListBox2->Handle());
}

void TForm1::Button6Click() {
  const int index = ListBox2->ItemIndex();
  if (index < 0 || index >= static_cast<int>(programLooks_.size())) return;
  programLooks_.erase(programLooks_.begin() + index);
  ShowProgramLooks(index);
  // The button may just have been disabled: the focus stays in the group.
  ::SetFocus((ListBox2->Count() > 0 ? ListBox2 : static_cast<forms::TWinControl*>(Button4))->Handle());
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
  ShowLook(read.look);
  programLooks_ = read.programLooks;
  ShowProgramLooks(0);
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
  settings.look.tintColor = tintColor_;
  settings.look.tintStrength = NumberEdit1->Value();
  settings.look.tintFollowsSystem = CheckBox4->Checked();
  settings.look.paleInactive = CheckBox5->Checked();
  settings.look.keepOnTopButton = CheckBox6->Checked();
  settings.look.rollUpButton = CheckBox7->Checked();
  settings.look.wheelOpacity = CheckBox8->Checked();
  settings.programLooks = programLooks_;
  return settings;
}

bool TForm1::SaveSettings() {
  const ConfigSettings settings = SettingsShown();
  const DataFolders& folders = ProgramDataFolders();
  ConfigWriteResult result;
  if (EnsureFolder(folders.settingsFolder)) {
    // The lines the editor does not show stay: those of the file as it is
    // now, or of the shipped defaults the editor started from.
    std::string oldText;
    if (std::ifstream old{SettingsFileToReadNow(), std::ios::binary})
      oldText.assign(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>());
    result = WriteConfigFileKeepingLines(folders.settingsFile, oldText, settings);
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
