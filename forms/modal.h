// Shows a form modally: the other windows of the program are disabled until
// the form is hidden again (closed) or the application terminates.
#pragma once

#include <string>

#include "forms/form.h"

namespace forms {

void ShowModal(TForm& form);

// A small modal window: a dialog border with only the close box.
TFormDesign ModalDialogDesign(const char* className, const std::string& caption, int clientWidth, int clientHeight);

// Makes `dialog` owned by `owner` (it stays above it and has no taskbar
// button) and centres it over it.
void PlaceOver(TForm& dialog, TForm& owner);

}  // namespace forms
