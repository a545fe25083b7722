/*
 * Shows the system font chooser started from Font's settings and colour, and copies the user's
 * choice back into Font.
 */
#include "forms/font_dialog.h"

#include <commdlg.h>

#include "forms/common_dialogs.h"

namespace forms {

namespace {

using ChooseFontEntry = BOOL(WINAPI*)(LPCHOOSEFONTA);

}  // namespace

bool TFontDialog::Execute(HWND owner) {
  // Looked up once by name; when the entry is not found, Execute returns false without showing
  // anything.
  static const auto chooseFont =
      reinterpret_cast<ChooseFontEntry>(reinterpret_cast<void (*)()>(CommonDialogEntry("ChooseFontA")));
  if (!chooseFont) return false;
  LOGFONTA font = Font.ToLogFont();
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &font;
  // CF_INITTOLOGFONTSTRUCT starts the dialog from font; CF_EFFECTS shows the colour choice, so
  // rgbColors is both read and written.
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  choose.rgbColors = Font.Color();
  if (!chooseFont(&choose)) return false;
  // AssignLogFont and SetColor each call Changed, so OnChange fires twice.
  Font.AssignLogFont(font);
  Font.SetColor(choose.rgbColors);
  return true;
}

}  // namespace forms
