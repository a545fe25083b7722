/*
 * Fills a list box with a directory's folder chain followed by its subfolders. paths_ keeps the
 * full path of each line at the same index, so a double click can pass it back to SetDirectory.
 * SetDirectory rebuilds the lines and paths_ together, selects the directory's own line, then
 * fires OnChange.
 */
#include "forms/directory_list_box.h"

#include <algorithm>
#include <cctype>

#include "forms/directory_path.h"
#include "forms/find_search.h"

namespace forms {
namespace {

// Casts through unsigned char because std::tolower on a negative char is undefined.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Subfolders(const std::string& directory) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  // When the folder cannot be searched, names stays empty and the list shows the chain alone.
  FindSearch search(JoinPath(directory, "*"), data);
  if (!search.Found()) return names;
  do {
    const std::string name = data.cFileName;
    // Keeps directories only, dropping the "." and ".." entries.
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") names.push_back(name);
  } while (search.Next(data));
  // Sorted without regard to case; std::sort is not stable, so names that differ only in case have
  // no fixed order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  return names;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* owner, TWinControl* parent, int left, int top, int width, int height)
    : TListBox(owner, parent, left, top, width, height) {
  // A double click opens the folder of the selected line.
  OnDblClick = [this] { Open(); };
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  SetDirectory(current);
}

void TDirectoryListBox::SetDirectory(const std::string& directory) {
  char full[MAX_PATH] = {};
  const DWORD n = GetFullPathNameA(directory.c_str(), MAX_PATH, full, nullptr);
  // Falls back to the string as given when GetFullPathNameA fails (returns 0) or the result does
  // not fit (returns the needed size, at least MAX_PATH).
  const std::vector<DirectoryLevel> chain = DirectoryChain(n > 0 && n < MAX_PATH ? full : directory);
  // A path that is neither a drive path nor a UNC path gives no chain; the list then stays as it
  // was and OnChange is not fired.
  if (chain.empty()) return;
  directory_ = chain.back().path;
  paths_.clear();
  Clear();
  std::size_t depth = 0;
  for (const DirectoryLevel& level : chain) {
    // Each level is indented two spaces deeper: "C:\", "  Users", "    me".
    Add(std::string(2 * depth++, ' ') + level.name);
    paths_.push_back(level.path);
  }
  // Selects the directory's own line, which is the last one of the chain.
  SetItemIndex(static_cast<int>(chain.size()) - 1);
  for (const std::string& name : Subfolders(directory_)) {
    // All subfolders share one indentation, one step deeper than the directory itself.
    Add(std::string(2 * depth, ' ') + name);
    paths_.push_back(JoinPath(directory_, name));
  }
  if (OnChange) OnChange();
}

void TDirectoryListBox::Open() {
  const int index = ItemIndex();
  if (index >= 0 && static_cast<std::size_t>(index) < paths_.size()) SetDirectory(paths_[static_cast<std::size_t>(index)]);
}

}  // namespace forms
