#include "pixconv32/app/converter_form.h"

#include "common/program_folder.h"
#include "forms/modal.h"
#include "pixconv32/app/about_form.h"
#include "pixconv32/app/folder_conversion.h"


namespace {

constexpr COLORREF kCream = RGB(255, 251, 240);

forms::TFormDesign ConverterDesign() {
  forms::TFormDesign d;
  d.className = "TForm1";
  d.caption = "PixConvert32  - PNG to BMP32 Converter";
  d.clientWidth = 650;
  d.clientHeight = 429;
  d.borderStyle = forms::TBorderStyle::ToolWindow;
  d.position = forms::TPosition::ScreenCenter;
  return d;
}

bool IsDriveRoot(const std::string& dir) { return dir.size() == 3 && dir[1] == ':' && dir[2] == '\\'; }

}  // namespace

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, ConverterDesign()) {
  // A sizable tool window.
  SetWindowLongPtrA(Handle(), GWL_STYLE, GetWindowLongPtrA(Handle(), GWL_STYLE) | WS_THICKFRAME);
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetClientSize(650, 429);

  StaticText1 = new forms::TStaticText(this, this, "PixConvert32", 8, 8, 75, 17);
  StaticText1->SetColor(kCream);
  StaticText1->Font().SetColor(RGB(0, 0, 0));
  StaticText2 = new forms::TStaticText(this, this, "Convert 32bit PNG format to 32bit BMP format.", 8, 19, 230, 17);
  DriveComboBox1 = new forms::TDriveComboBox(this, this, 1, 40, 152, 19);
  DirectoryListBox1 = new forms::TDirectoryListBox(this, this, 1, 65, 256, 176);
  DirectoryListBox1->SetItemHeight(16);
  DriveComboBox1->DirList = DirectoryListBox1;
  ListBox1 = new forms::TListBox(this, this, 263, 63, 379, 266);
  ListBox1->SetColor(RGB(0, 0, 0));
  ListBox1->Font().SetColor(RGB(255, 255, 255));
  ListBox1->SetItemHeight(13);
  Button3 = new forms::TButton(this, this, "&Convert", 16, 264, 193, 53);
  Button3->OnClick = [this] { Button3Click(); };
  // Enter converts; Escape closes the window (it has no cancel button).
  Button3->SetDefault(true);
  Button4 = new forms::TButton(this, this, "&About this tool...", 519, 351, 123, 41);
  Button4->OnClick = [this] { Button4Click(); };
  // The credit line ends in line with the button above it.
  StaticText4 =
      new forms::TStaticText(this, this, "Using LIBPNG and ZLIB ", 526, 404, 116, 17, true, forms::TKeptEdge::Right);

  FormCreate();
}

void TForm1::FormCreate() {
  // Work from the program folder, as a quiet run does.
  SetCurrentDirectoryA(clarivex::ProgramFolder().c_str());
}

void TForm1::Button3Click() {
  std::string directory = DirectoryListBox1->Directory();
  // "C:" alone would name the drive's current directory, not its root.
  if (!directory.empty() && directory.back() == '\\' && !IsDriveRoot(directory)) directory.pop_back();
  ListBox1->Clear();
  FolderConversion conversion(/*fullNames=*/true, "");
  conversion.Report = [this](const std::string& line) { ListBox1->Add(line); };
  conversion.MessageOwner = Handle();
  conversion.ConvertDirectory(directory);
}

void TForm1::Button4Click() {
  if (Form2) forms::ShowModal(*Form2);
}
