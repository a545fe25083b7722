/*
 * Lists each logical drive in a drop-down combo box. letters_ stays parallel to the box's items,
 * so a selected index maps back to a drive letter. Choosing a drive asks the system for that
 * drive's current directory and hands it to the bound directory list box, when one is bound.
 */
#include "forms/drive_combo_box.h"

#include <cctype>

#include "forms/directory_list_box.h"

namespace forms {
namespace {

// Room for the dropped-down list, in design units.
constexpr int kDropDownHeight = 200;

char LowerLetter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string DriveText(const char* root) {
  // Begins with the lower-case letter and a colon, such as "c:"; a non-empty volume label is
  // appended in brackets.
  std::string text{LowerLetter(root[0]), ':'};
  char label[MAX_PATH] = {};
  // Removable drives without a medium have no label; do not ask the user.
  const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
  if (GetVolumeInformationA(root, label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0) && label[0]) {
    text += std::string(" [") + label + "]";
  }
  // Restores the process-wide error mode the call found.
  SetErrorMode(previous);
  return text;
}

}  // namespace

TDriveComboBox::TDriveComboBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TWinControl(owner, parent) {
  // A combo box's window height covers its dropped list too, so the closed height plus
  // kDropDownHeight is passed.
  CreateChild("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, left, top,
              width, height + kDropDownHeight);
  char roots[512] = {};
  // Fills roots with the drive roots, each ended by a null, with an empty string ending the list;
  // the return is the length used, or the size needed when the buffer is too small.
  const DWORD n = GetLogicalDriveStringsA(sizeof roots, roots);
  // Runs only when the call succeeded and fit (0 < n < 512), stopping at the empty string; each
  // step skips one root and its null.
  for (const char* root = roots; n && n < sizeof roots && *root; root += std::string(root).size() + 1) {
    letters_.push_back(LowerLetter(root[0]));
    const std::string text = DriveText(root);
    SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  char current[MAX_PATH] = {};
  // Selects the current directory's drive when that path starts with a drive letter; a UNC current
  // directory leaves nothing selected.
  if (GetCurrentDirectoryA(MAX_PATH, current) && current[1] == ':') SetDrive(current[0]);
}

char TDriveComboBox::Drive() const {
  const LRESULT index = SendMessageA(Handle(), CB_GETCURSEL, 0, 0);
  // CB_GETCURSEL gives CB_ERR (-1) with no selection, which yields 0 here.
  return index >= 0 && static_cast<std::size_t>(index) < letters_.size() ? letters_[static_cast<std::size_t>(index)]
                                                                         : '\0';
}

void TDriveComboBox::SetDrive(char letter) {
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    // Compares in lower case, so 'C' and 'c' select the same item; an unlisted letter changes
    // nothing.
    if (letters_[i] == LowerLetter(letter)) SendMessageA(Handle(), CB_SETCURSEL, i, 0);
  }
}

void TDriveComboBox::Notify(WORD code) {
  // Only selection changes are acted on, and only while a list box is bound.
  if (code != CBN_SELCHANGE || !DirList) return;
  const char letter = Drive();
  if (!letter) return;
  // "x:" alone names the drive's current directory.
  char full[MAX_PATH] = {};
  const std::string drive{letter, ':'};
  const DWORD n = GetFullPathNameA(drive.c_str(), MAX_PATH, full, nullptr);
  // Falls back to the drive's root when its current directory cannot be had or does not fit.
  DirList->SetDirectory(n > 0 && n < MAX_PATH ? std::string(full) : drive + "\\");
}

}  // namespace forms
