// The converter's main form: the window a user converts folders with. Its
// controls keep their designer names:
// - StaticText1, StaticText2: the tool's name and what it does;
// - DriveComboBox1, DirectoryListBox1: the drive and folder to convert;
// - ListBox1: what each conversion did;
// - Button3 "&Convert", Button4 "&About this tool...";
// - StaticText4: the libraries it uses.
#pragma once

#include <string>

#include "forms/directory_list_box.h"
#include "forms/drive_combo_box.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/static_text.h"
#include "forms/std_controls.h"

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

  void FormCreate();
  // Converts the PNG files of the folder chosen in the list, each into a BMP
  // file beside it, listing what it does.
  void Button3Click();
  void Button4Click();
};

