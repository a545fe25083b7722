// The converter's main form: the interactive window, and in quiet mode the
// whole unattended run inside FormCreate.
#pragma once

#include <string>

#include "forms/directory_list_box.h"
#include "forms/drive_combo_box.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/static_text.h"
#include "forms/std_controls.h"
#include "pixconv32/core/zpng_operation.h"

// Exit statuses of the converter.
constexpr int kExitOk = 0;
constexpr int kExitReadFailed = 3;   // a PNG could not be read
constexpr int kExitWriteFailed = 4;  // quiet mode: a BMP could not be written

class TForm1 : public forms::TForm {
 public:
  explicit TForm1(forms::TComponent* owner);

  forms::TDriveComboBox* DriveComboBox1;
  forms::TDirectoryListBox* DirectoryListBox1;
  forms::TListBox* ListBox1;
  forms::TButton* Button3;
  forms::TButton* Button4;
  forms::TStaticText* StaticText1;
  forms::TStaticText* StaticText2;
  forms::TStaticText* StaticText4;

  ZpngOperation PngOp;
  std::string OutputDir;  // quiet mode: relative to outputRoot_, ends in a backslash
  std::string SourceDir;  // quiet mode: from "pixconv32_config"

  // The status the process ends with once the message loop is over.
  int ExitStatus = kExitOk;

  void FormCreate();
  // Converts every PNG file directly inside directory. Throws forms::Exception
  // when a BMP cannot be written; ends the process when a PNG cannot be read.
  void ConvertDirectory(const std::string& directory, bool fullNames);
  void Button3Click();
  void Button4Click();

 private:
  void ConvertFile(const std::string& entryName, const std::string& currentDir, bool fullNames);
  std::string programFolder_;  // with a trailing backslash
  // Quiet mode writes below this folder: the one Clarivex names when it runs
  // the converter, else the program folder. Ends with a backslash.
  std::string outputRoot_;
};

extern TForm1* Form1;
