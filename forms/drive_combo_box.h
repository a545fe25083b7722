// The drives of the machine in a drop-down COMBOBOX; choosing one shows that
// drive's current directory in the bound directory list box.
#pragma once

#include <string>
#include <vector>

#include "forms/win_control.h"

namespace forms {

class TDirectoryListBox;

class TDriveComboBox : public TWinControl {
 public:
  // height is the closed box's; the drop-down list opens below it.
  TDriveComboBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);

  TDirectoryListBox* DirList = nullptr;
  // The selected drive's letter (lower case), or 0.
  char Drive() const;
  void SetDrive(char letter);

 protected:
  void Notify(WORD code) override;

 private:
  std::vector<char> letters_;
};

}  // namespace forms
