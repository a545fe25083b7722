// Applications that are never decorated: executable file names ("notepad.exe")
// and, optionally, window class names. Portable: no <windows.h> here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clarivex {

struct Exclusions {
  std::vector<std::string> programs;  // executable file names, no folder
  std::vector<std::string> classes;   // window class names

  bool empty() const { return programs.empty() && classes.empty(); }
};

// The file name of a module path, after its last "\" or "/".
std::string_view ProgramFileName(std::string_view modulePath);

// Whether two file or class names are the same, ignoring ASCII case as
// Windows does.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Whether a window of this program (its module path) and window class is
// excluded. Both comparisons ignore ASCII case, as Windows does for file and
// class names.
bool IsExcluded(const Exclusions& exclusions, std::string_view modulePath, std::string_view className);

// Whether the tray may offer to exclude the application of a window (its
// program's module path and its top-level window's class). Never the
// desktop shell (its program or the classes of its desktop, taskbar and
// tray windows: a click on the tray icon often makes one of them the active
// window) and never one of our own programs: excluding either would not do
// what the user meant.
bool MayOfferExclusion(std::string_view modulePath, std::string_view className);

// Whether a name can be kept in the settings file: not empty, no characters
// that end an entry ("=", ";") or a line, and short enough that its line
// stays within the reader's line limit.
bool IsStorableExclusionName(std::string_view name);

// Adds a storable name once (ignoring case); false when it was there already
// or cannot be stored.
bool AddExclusion(std::vector<std::string>& names, std::string_view name);

}  // namespace clarivex
