// Shows a form modally: the other windows of the program are disabled until
// the form is hidden again (closed) or the application terminates.
#pragma once

namespace forms {

class TForm;

void ShowModal(TForm& form);

}  // namespace forms
