#include "forms/common_dialogs.h"

#include "common/win_handles.h"

namespace forms {

FARPROC CommonDialogEntry(const char* name) {
  // Loaded once on the first call and kept in a static; a failed load makes every later call
  // return null.
  static const clarivex::UniqueModule library(
      LoadLibraryExA("comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  return library ? GetProcAddress(library.get(), name) : nullptr;
}

}  // namespace forms
