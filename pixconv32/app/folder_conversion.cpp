#include "pixconv32/app/folder_conversion.h"

#include <vector>

#include "forms/exceptions.h"
#include "forms/find_search.h"
#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/convert_rules.h"

namespace {

// A PNG that cannot be read ends the run at once: the files written so far
// stay, the failing file and the rest are not converted.
[[noreturn]] void FailRead(HWND owner) {
  ShowConverterMessage(owner, "Error!!!");
  ExitProcess(kExitReadFailed);
}

}  // namespace

void ShowConverterMessage(HWND owner, const char* text, UINT icon) {
  MessageBoxA(owner, text, kConverterTitle, MB_OK | MB_TASKMODAL | icon);
}

void FolderConversion::ConvertDirectory(const std::string& directory) {
  SetCurrentDirectoryA(directory.c_str());  // on failure the run stays where it is
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);

  // Listed first, converted after: the BMP files and the temporary files
  // written meanwhile must not change what the listing returns.
  std::vector<std::string> files;
  WIN32_FIND_DATAA data;
  forms::FindSearch search("*.*", data);
  if (search.Found()) {
    do {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(data.cFileName);
    } while (search.Next(data));
  }
  for (const std::string& name : files) ConvertFile(name, current);
}

void FolderConversion::ConvertFile(const std::string& entryName, const std::string& currentDir) {
  const std::string source = source_name_for(currentDir, entryName, fullNames_);
  if (!is_png_name(source)) return;
  Report("Convert " + entryName);
  const std::string output = bmp_name_for(source);

  if (png_.read_png_file(source.c_str()) != PngReadStatus::Ok) FailRead(MessageOwner);
  switch (png_.fill_bitmap()) {
    case FillStatus::Ok:
      break;
    case FillStatus::NotRgba:
      // Only RGBA images have the colours and alpha that the skin needs;
      // nothing is written for any other image.
      ShowConverterMessage(MessageOwner, "Error!");
      return;
    case FillStatus::OutOfMemory:
      FailRead(MessageOwner);
  }

  const std::string target = fullNames_ ? output : outputFolder_ + output;
  const SaveResult saved = save_bmp_file(png_.bitmap, target);
  if (!saved.ok) throw forms::Exception(saved.error);
  Report("      to " + output + " - OK.");
}
