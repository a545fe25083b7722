#include "pixconv32/app/quiet_run.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "common/data_folders.h"
#include "common/program_folder.h"
#include "pixconv32/app/folder_conversion.h"
#include "pixconv32/core/convert_rules.h"

namespace {

std::string ReadWholeTextFile(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
  FolderConversion conversion(/*fullNames=*/false, outputRoot + clarivex::WithTrailingBackslash(config.outputDir));
  try {
    conversion.ConvertDirectory(config.sourceDir);
  } catch (const std::exception& error) {
    // The caller waits for this process without a time limit: report and end.
    ShowConverterMessage(nullptr, error.what(), MB_ICONERROR);
    return kExitWriteFailed;
  }
  return kExitOk;
}
