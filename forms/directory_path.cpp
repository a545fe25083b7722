/*
 * Splits a drive or UNC path into its root and folder names, and rebuilds each level's full path
 * with JoinPath.
 */
#include "forms/directory_path.h"

namespace forms {
namespace {

// Both slash kinds separate parts; empty parts are dropped, so a doubled or trailing separator
// adds no part.
std::vector<std::string> SplitOnBackslashes(const std::string& text) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace

std::vector<DirectoryLevel> DirectoryChain(const std::string& directory) {
  std::vector<DirectoryLevel> chain;
  std::string root;
  std::string rest;
  if (directory.size() >= 2 && directory[0] == '\\' && directory[1] == '\\') {
    const std::vector<std::string> parts = SplitOnBackslashes(directory);
    // A UNC path needs at least a server and a share; with fewer parts the chain is empty.
    if (parts.size() < 2) return chain;
    root = "\\\\" + parts[0] + "\\" + parts[1] + "\\";
    for (std::size_t i = 2; i < parts.size(); ++i) rest += parts[i] + "\\";
  } else if (directory.size() >= 2 && directory[1] == ':') {
    // "C:" and "C:\x" both give the root "C:\"; a separator leading the rest is dropped by the
    // split.
    root = directory.substr(0, 2) + "\\";
    rest = directory.substr(2);
  } else {
    // Relative paths give an empty chain.
    return chain;
  }
  chain.push_back({root, root});
  std::string path = root;
  for (const std::string& name : SplitOnBackslashes(rest)) {
    path = JoinPath(path, name);
    chain.push_back({name, path});
  }
  return chain;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // Adds no second backslash after a root, so "C:\" and "Users" give "C:\Users".
  if (!folder.empty() && folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

}  // namespace forms
