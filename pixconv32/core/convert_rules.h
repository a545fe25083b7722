// The naming rules of a conversion run and the reading of "pixconv32_config".
#pragma once

#include <string>
#include <string_view>

// True when the last 4 characters, in upper case, are ".PNG".
bool is_png_name(std::string_view name);

// The name without its last 4 characters, followed by ".BMP".
std::string bmp_name_for(std::string_view pngName);

struct ConverterConfig {
  std::string sourceDir;  // line 1
  std::string outputDir;  // line 2
};

// Each line counts up to 511 characters (a 512-character line buffer); a
// longer first line leaves line 2 empty. Lines end in CR LF or LF; a line that
// is missing reads as empty.
constexpr std::size_t kConfigLineLimit = 511;
ConverterConfig parse_converter_config(std::string_view text);

// The source name of a directory entry: with fullNames, the current
// directory, a backslash unless it ends in one, and the entry's name.
std::string source_name_for(std::string_view currentDir, std::string_view entryName, bool fullNames);
