#include "pixconv32/app/quiet_run.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/data_folders.h"
#include "common/program_folder.h"
#include "common/skin_sets.h"
#include "forms/find_search.h"
#include "pixconv32/app/folder_conversion.h"
#include "pixconv32/core/convert_rules.h"

namespace {

std::string ReadWholeTextFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The subfolders of the current folder that hold the skin set of a density.
std::vector<std::string> DensitySetFolders() {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  forms::FindSearch search("*", data);
  if (!search.Found()) return names;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && clarivex::SkinSetDpiOfFolder(data.cFileName) > 0) {
      names.push_back(data.cFileName);
    }
  } while (search.Next(data));
  return names;
}

}  // namespace

bool QuietRunAsked() { return __argc == 2 && std::string(__argv[1]) == "quiet"; }

int RunQuiet() {
  const std::string programFolder = clarivex::ProgramFolder();
  SetCurrentDirectoryA(programFolder.c_str());
  const ConverterConfig config = parse_converter_config(ReadWholeTextFile("pixconv32_config"));
  std::string outputRoot = programFolder;
  char given[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA(clarivex::kCacheFolderVariable, given, MAX_PATH);
  if (length > 0 && length < MAX_PATH) outputRoot = clarivex::WithTrailingBackslash(given);
  const std::string outputFolder = outputRoot + clarivex::WithTrailingBackslash(config.outputDir);
  FolderConversion conversion(/*fullNames=*/false, outputFolder);
  try {
    conversion.ConvertDirectory(config.sourceDir);
    // The other densities' sets, each from its subfolder of the sources into
    // the same subfolder of the bitmaps (the conversion left the sources'
    // folder current).
    for (const std::string& set : DensitySetFolders()) {
      const std::string setOutput = outputFolder + set + "\\";
      CreateDirectoryA(setOutput.c_str(), nullptr);  // one that exists already is fine
      SetCurrentDirectoryA(programFolder.c_str());
      FolderConversion(/*fullNames=*/false, setOutput).ConvertDirectory(clarivex::WithTrailingBackslash(config.sourceDir) + set);
    }
  } catch (const std::exception& error) {
    // The caller waits for this process without a time limit: report and end.
    ShowConverterMessage(nullptr, error.what(), MB_ICONERROR);
    return kExitWriteFailed;
  }
  return kExitOk;
}
