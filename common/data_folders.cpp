/*
 * Turns facts about one machine into the folders for settings and cache, and picks the settings
 * file to read. ResolveDataFolders runs first, and SettingsFileToRead takes its result with an
 * existence test passed in by the caller, so neither touches the file system.
 */
#include "common/data_folders.h"

#include "common/config_file.h"

namespace clarivex {

// A folder ending in "/" keeps that separator instead of gaining a backslash; "C:\Tools" becomes
// "C:\Tools\".
std::string WithTrailingBackslash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder;
}

DataFolders ResolveDataFolders(const DataFolderFacts& facts) {
  const std::string program = WithTrailingBackslash(facts.programFolder);
  const std::string roaming = WithTrailingBackslash(facts.roamingAppData);
  const std::string local = WithTrailingBackslash(facts.localAppData);
  DataFolders folders;
  // A missing application data folder also forces portable mode, which leaves defaultSettingsFile
  // empty, so SettingsFileToRead then never falls back.
  if (facts.settingsBesideProgram || roaming.empty() || local.empty()) {
    folders.portable = true;
    folders.settingsFolder = program;
    folders.settingsFile = program + kConfigFileName;
    folders.cacheFolder = program;
    return folders;
  }
  folders.portable = false;
  folders.settingsFolder = roaming + kDataFolderName + "\\";
  folders.settingsFile = folders.settingsFolder + kConfigFileName;
  folders.defaultSettingsFile = program + kDefaultConfigFileName;
  folders.cacheFolder = local + kDataFolderName + "\\";
  return folders;
}

std::string SettingsFileToRead(const DataFolders& folders, const std::function<bool(const std::string&)>& exists) {
  if (folders.defaultSettingsFile.empty() || exists(folders.settingsFile)) return folders.settingsFile;
  return exists(folders.defaultSettingsFile) ? folders.defaultSettingsFile : folders.settingsFile;
}

}  // namespace clarivex
