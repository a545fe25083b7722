/*
 * Shows the system's ChooseColorA, found in the common dialogs library on first use, and copies
 * the result into Color only when the user confirms.
 */
#include "forms/color_dialog.h"

#include <commdlg.h>

#include "forms/common_dialogs.h"

namespace forms {

namespace {
using ChooseColorEntry = BOOL(WINAPI*)(LPCHOOSECOLORA);
}  // namespace

bool TColorDialog::Execute(HWND owner) {
  // The entry is looked up once and kept in a static; if it is missing, every Execute returns
  // false.
  static const auto chooseColor =
      reinterpret_cast<ChooseColorEntry>(reinterpret_cast<void (*)()>(CommonDialogEntry("ChooseColorA")));
  if (!chooseColor) return false;
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.rgbResult = Color;
  // The chooser reads and updates CustomColors in place.
  choose.lpCustColors = CustomColors;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
  if (!chooseColor(&choose)) return false;
  Color = choose.rgbResult;
  return true;
}

}  // namespace forms
