#include "font_dialog.h"

#include <commdlg.h>

namespace forms {

bool TFontDialog::Execute(HWND owner) {
  LOGFONTA font = Font.ToLogFont();
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  choose.rgbColors = Font.Color();
  if (!ChooseFontA(&choose)) return false;
  Font.AssignLogFont(font);
  Font.SetColor(choose.rgbColors);
  return true;
}

}  // namespace forms
