// Windows directory paths taken apart for the directory list box: the chain
// of folders from the root down to a directory. Portable, tested natively.
#pragma once

#include <string>
#include <vector>

namespace forms {

struct DirectoryLevel {
  std::string name;  // as shown: "C:\" for the root, else the folder's name
  std::string path;  // the full path of that folder, no trailing backslash
                     // except for a drive root ("C:\")
};

// "C:\Users\me" gives C:\, Users, me. A UNC path's root is "\\server\share\".
// Extra and trailing backslashes are ignored.
std::vector<DirectoryLevel> DirectoryChain(const std::string& directory);

// Joins a folder and a name with one backslash.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace forms
