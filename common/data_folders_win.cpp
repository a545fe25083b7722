/*
 * Asks Windows for the program folder and the user's known folders, resolves them once through
 * ResolveDataFolders, and adds the file-system steps a save needs. Because the result is cached
 * for the process, a clarivex_config added later is not seen until restart.
 */
#include "common/data_folders_win.h"

#include <windows.h>
#include <shlobj.h>

#include "common/config_file.h"
#include "common/program_folder.h"
#include "common/windows_error.h"

namespace clarivex {
namespace {

// A directory named like the settings file does not count, so it neither makes the copy portable
// nor stands in for a user's file.
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Empty when the system cannot name the folder.
std::string KnownFolder(int csidl) {
  char path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}

}  // namespace

const DataFolders& ProgramDataFolders() {
  // The lambda runs on the first call only; C++ makes this initialisation thread-safe.
  static const DataFolders folders = [] {
    DataFolderFacts facts;
    facts.programFolder = ProgramFolder();
    facts.settingsBesideProgram = FileExists(facts.programFolder + kConfigFileName);
    facts.roamingAppData = KnownFolder(CSIDL_APPDATA);
    facts.localAppData = KnownFolder(CSIDL_LOCAL_APPDATA);
    return ResolveDataFolders(facts);
  }();
  return folders;
}

std::string SettingsFileToReadNow() { return SettingsFileToRead(ProgramDataFolders(), FileExists); }

bool EnsureFolder(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const int result = SHCreateDirectoryExA(nullptr, path.c_str(), nullptr);
  // These results also come back when a file, not a folder, has that name, so the attributes
  // decide.
  if (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS || result == ERROR_FILE_EXISTS) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  return false;
}

bool PrepareSettingsFileForUpdate(std::string& reason) {
  const DataFolders& folders = ProgramDataFolders();
  if (!EnsureFolder(folders.settingsFolder)) {
    reason = "The folder \"" + folders.settingsFolder + "\" could not be created.";
    return false;
  }
  // Nothing is copied without a fallback, when the user already has a file, or when the shipped
  // defaults are missing.
  if (folders.defaultSettingsFile.empty() || FileExists(folders.settingsFile) ||
      !FileExists(folders.defaultSettingsFile))
    return true;
  // Fails only when the file appeared meanwhile, which is as good.
  if (CopyFileA(folders.defaultSettingsFile.c_str(), folders.settingsFile.c_str(), TRUE) ||
      FileExists(folders.settingsFile)) {
    // The shipped file may be read-only (installed by an administrator); the
    // user's copy must not be.
    SetFileAttributesA(folders.settingsFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    return true;
  }
  reason = WindowsErrorText(GetLastError());
  return false;
}

}  // namespace clarivex
