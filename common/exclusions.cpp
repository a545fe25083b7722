/*
 * Matches windows against the excluded programs and classes, limits which applications the tray
 * may offer to exclude, and checks names before they are stored. All comparisons go through
 * SameNameIgnoringCase, so AddExclusion's duplicate test and IsExcluded agree on what counts as
 * the same name.
 */
#include "common/exclusions.h"

#include <algorithm>
#include <iterator>

#include "common/config_file.h"

namespace clarivex {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameNameIgnoringCase(n, name); });
}

// Programs that are part of the desktop itself or our own.
constexpr std::string_view kNeverOfferedPrograms[] = {
    "explorer.exe", "clarivex.exe", "ClarivexConfig.exe", "clvxwelcome.exe", "pixconv32.exe",
};
// The shell's own windows, also when another program than Explorer is the
// shell: the desktop, the taskbars, the tray's overflow, and Wine's tray
// window when no shell runs.
constexpr std::string_view kShellWindowClasses[] = {
    "Progman",  "WorkerW", "Shell_TrayWnd", "Shell_SecondaryTrayWnd", "NotifyIconOverflowWindow",
    "#32769",   "__winex11_standalone_tray",
};

template <std::size_t N>
bool AnySameNameIgnoringCase(const std::string_view (&names)[N], std::string_view name) {
  return std::any_of(std::begin(names), std::end(names), [&](std::string_view n) { return SameNameIgnoringCase(n, name); });
}

// The longest key an exclusion line has, with its "=" and ";".
constexpr std::size_t kLongestEntryOverhead = sizeof("$exclude_program=;") - 1;

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded; every other byte, including non-ASCII ones, must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view ProgramFileName(std::string_view modulePath) {
  const std::size_t slash = modulePath.find_last_of("\\/");
  // A path without a separator is already the file name; "C:\Apps\Notepad.EXE" gives
  // "Notepad.EXE".
  return slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
}

bool IsExcluded(const Exclusions& exclusions, std::string_view modulePath, std::string_view className) {
  const std::string_view program = ProgramFileName(modulePath);
  // An empty program or class name never matches, so a window whose module or class is unknown is
  // not excluded by that part.
  return (!program.empty() && Contains(exclusions.programs, program)) ||
         (!className.empty() && Contains(exclusions.classes, className));
}

bool MayOfferExclusion(std::string_view modulePath, std::string_view className) {
  const std::string_view program = ProgramFileName(modulePath);
  // An empty class is still checked and matches no shell class; only an empty program name refuses
  // the offer.
  return !program.empty() && !AnySameNameIgnoringCase(kNeverOfferedPrograms, program) &&
         !AnySameNameIgnoringCase(kShellWindowClasses, className);
}

bool IsStorableExclusionName(std::string_view name) {
  // The overhead is 18, the length of "$exclude_program=;", so with a line limit L every name is
  // at most L - 18 long, whichever key its line uses.
  if (name.empty() || name.size() + kLongestEntryOverhead > kConfigMaxLineLength) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '=' || c == ';' || c == '\r' || c == '\n' || c == '\0';
  });
}

bool AddExclusion(std::vector<std::string>& names, std::string_view name) {
  // Duplicates are found ignoring case: adding "Notepad.exe" after "notepad.exe" returns false and
  // keeps the first spelling.
  if (!IsStorableExclusionName(name) || Contains(names, name)) return false;
  names.emplace_back(name);
  return true;
}

}  // namespace clarivex
