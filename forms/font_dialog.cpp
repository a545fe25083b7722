#include "forms/font_dialog.h"

#include <commdlg.h>

#include "common/win_handles.h"

namespace forms {

namespace {

using ChooseFontEntry = BOOL(WINAPI*)(LPCHOOSEFONTA);

// The common dialogs library, and the printing libraries it brings along, is
// loaded when a font is first chosen, not at start: most runs of a program
// never open the chooser and need not carry them. Only the system folder is
// searched, so no copy planted beside the program can stand in.
ChooseFontEntry ChooseFontFunction() {
  static const clarivex::UniqueModule library(
      LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  static const auto entry =
      library ? reinterpret_cast<ChooseFontEntry>(
                    reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "ChooseFontA")))
              : nullptr;
  return entry;
}

}  // namespace

bool TFontDialog::Execute(HWND owner) {
  const ChooseFontEntry chooseFont = ChooseFontFunction();
  if (!chooseFont) return false;
  LOGFONTA font = Font.ToLogFont();
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner;
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  choose.rgbColors = Font.Color();
  if (!chooseFont(&choose)) return false;
  Font.AssignLogFont(font);
  Font.SetColor(choose.rgbColors);
  return true;
}

}  // namespace forms
