// The folders around a directory: the chain from the drive root down to it,
// then its subfolders, each level indented. A double click opens a folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/list_box.h"

namespace forms {

class TDirectoryListBox : public TListBox {
 public:
  TDirectoryListBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height);

  std::string Directory() const { return directory_; }
  // Shows this directory (made absolute); a folder that cannot be listed
  // shows its chain alone.
  void SetDirectory(const std::string& directory);

  std::function<void()> OnChange;  // the directory changed

 private:
  void Open();

  std::string directory_;
  std::vector<std::string> paths_;  // the folder of each line
};

}  // namespace forms
