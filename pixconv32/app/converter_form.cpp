#include "pixconv32/app/converter_form.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/data_folders.h"
#include "common/program_folder.h"
#include "forms/application.h"
#include "forms/exceptions.h"
#include "forms/find_search.h"
#include "forms/modal.h"
#include "pixconv32/app/about_form.h"
#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/convert_rules.h"

TForm1* Form1 = nullptr;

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

void ShowMessageBox(const char* text) {
  HWND owner = Form1 && Form1->Visible() ? Form1->Handle() : nullptr;
  MessageBoxA(owner, text, forms::Application->Title().c_str(), MB_OK | MB_TASKMODAL);
}

// A PNG that cannot be read ends the run at once: the files written so far
// stay, the failing file and the rest are not converted.
[[noreturn]] void FailRead() {
  ShowMessageBox("Error!!!");
  ExitProcess(kExitReadFailed);
}

std::string ReadWholeTextFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsDriveRoot(const std::string& dir) { return dir.size() == 3 && dir[1] == ':' && dir[2] == '\\'; }

}  // namespace

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, ConverterDesign()) {
  Form1 = this;
  // A sizable tool window.
  SetWindowLongPtrA(Handle(), GWL_STYLE, GetWindowLongPtrA(Handle(), GWL_STYLE) | WS_THICKFRAME);
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetClientSize(650, 429);
  // Fully transparent until FormCreate has chosen the mode.
  SetAlphaBlendValue(0);
  SetAlphaBlend(true);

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
  StaticText4 = new forms::TStaticText(this, this, "Using LIBPNG and ZLIB ", 526, 404, 116, 17, true);

  FormCreate();
}

void TForm1::FormCreate() {
  programFolder_ = clarivex::ProgramFolder();
  SetCurrentDirectoryA(programFolder_.c_str());

  // Quiet mode needs exactly the one argument "quiet"; anything else opens
  // the window, made opaque so that it can be seen.
  if (__argc != 2 || std::string(__argv[1]) != "quiet") {
    SetAlphaBlend(false);
    return;
  }

  forms::Application->ShowMainForm = false;
  Hide();
  const ConverterConfig config = parse_converter_config(ReadWholeTextFile("pixconv32_config"));
  SourceDir = config.sourceDir;
  OutputDir = with_trailing_backslash(config.outputDir);
  outputRoot_ = programFolder_;
  char given[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA(clarivex::kCacheFolderVariable, given, MAX_PATH);
  if (length > 0 && length < MAX_PATH) outputRoot_ = clarivex::WithTrailingBackslash(given);
  try {
    ConvertDirectory(SourceDir, false);
  } catch (const std::exception& error) {
    // The caller waits for this process without a time limit: report and end.
    forms::Application->HandleException(error);
    ExitStatus = kExitWriteFailed;
  }
  forms::Application->Terminate();
}

void TForm1::ConvertDirectory(const std::string& directory, bool fullNames) {
  SetCurrentDirectoryA(directory.c_str());  // on failure the run stays where it is
  ListBox1->Clear();
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);

  // Listed first, converted after: the BMP files and the temporary files
  // written meanwhile must not change what the listing returns.
  std::vector<std::string> files;
  WIN32_FIND_DATAA data;
  forms::FindSearch search("*.*", data);
  if (search.Found()) {
    do {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(data.cFileName);
    } while (search.Next(data));
  }
  for (const std::string& name : files) ConvertFile(name, current, fullNames);
}

void TForm1::ConvertFile(const std::string& entryName, const std::string& currentDir, bool fullNames) {
  const std::string source = source_name_for(currentDir, entryName, fullNames);
  if (!is_png_name(source)) return;
  ListBox1->Add("Convert " + entryName);
  const std::string output = bmp_name_for(source);

  if (PngOp.read_png_file(source.c_str()) != PngReadStatus::Ok) FailRead();
  switch (PngOp.fill_bitmap()) {
    case FillStatus::Ok:
      break;
    case FillStatus::NotRgba:
      // Only RGBA images have the colours and alpha that the skin needs;
      // nothing is written for any other image.
      ShowMessageBox("Error!");
      return;
    case FillStatus::OutOfMemory:
      FailRead();
  }

  const std::string target = fullNames ? output : outputRoot_ + OutputDir + output;
  const SaveResult saved = save_bmp_file(PngOp.bitmap, target);
  if (!saved.ok) throw forms::Exception(saved.error);
  ListBox1->Add("      to " + output + " - OK.");
}

void TForm1::Button3Click() {
  OutputDir.clear();
  std::string directory = DirectoryListBox1->Directory();
  // "C:" alone would name the drive's current directory, not its root.
  if (!directory.empty() && directory.back() == '\\' && !IsDriveRoot(directory)) directory.pop_back();
  ConvertDirectory(directory, true);
}

void TForm1::Button4Click() { forms::ShowModal(*Form2); }
