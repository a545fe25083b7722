// Where Clarivex keeps its settings and the converter's bitmaps: beside the
// programs (a portable folder, recognised by its "clarivex_config") or in
// the user's own application data folders (an installed copy, whose program
// folder a normal user cannot write). Portable: no <windows.h> here; the
// Windows side only asks for the folder paths (data_folders_win.h).
#pragma once

#include <functional>
#include <string>

namespace clarivex {

// The read-only defaults an installed copy ships beside its programs, read
// until the user has saved settings of their own.
constexpr char kDefaultConfigFileName[] = "clarivex_config.default";
// The folder of our own under the user's application data folders.
constexpr char kDataFolderName[] = "Clarivex";
// Where the converter writes the skin bitmaps, under the cache folder.
constexpr char kSkinBitmapFolder[] = "RuntimeCache\\BmpGenerate\\";
// The environment variable by which the main program tells the converter it
// starts where the bitmaps go: the converter alone cannot tell whether it
// runs for an installed copy or on its own.
constexpr char kCacheFolderVariable[] = "CLARIVEX_CACHE_FOLDER";

// What the rule looks at. Folders end with a backslash or are empty when the
// system could not name them.
struct DataFolderFacts {
  std::string programFolder;   // the running executable's folder
  bool settingsBesideProgram;  // "clarivex_config" exists in programFolder
  std::string roamingAppData;  // the user's roaming application data
  std::string localAppData;    // the user's local (this machine's) application data
};

struct DataFolders {
  bool portable = true;
  std::string settingsFolder;  // holds settingsFile; ends with a backslash
  std::string settingsFile;    // read at start, written by the editor and the tray menu
  // Read in place of settingsFile while that does not exist; empty when
  // there is nothing to fall back on.
  std::string defaultSettingsFile;
  // The folder under which kSkinBitmapFolder lies; ends with a backslash.
  std::string cacheFolder;
};

// A "clarivex_config" beside the programs keeps everything beside them.
// Otherwise the settings roam with the user and the bitmaps, which every
// start makes anew, stay in the machine's local folder. Should the system
// name neither folder, the program folder is all there is.
DataFolders ResolveDataFolders(const DataFolderFacts& facts);

// The file to read the settings from: the settings file once it exists,
// else the shipped defaults when they exist, else the settings file (whose
// absence then means built-in defaults).
std::string SettingsFileToRead(const DataFolders& folders, const std::function<bool(const std::string&)>& exists);

// `folder` with a backslash at its end; empty stays empty.
std::string WithTrailingBackslash(std::string folder);

}  // namespace clarivex
