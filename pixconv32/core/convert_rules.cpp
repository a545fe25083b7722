#include "pixconv32/core/convert_rules.h"

#include <cctype>

#include "common/data_folders.h"

bool is_png_name(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  constexpr std::string_view kPng = ".PNG";
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::toupper(static_cast<unsigned char>(tail[i])) != kPng[i]) return false;
  }
  return true;
}

std::string bmp_name_for(std::string_view pngName) {
  const std::size_t keep = pngName.size() >= 4 ? pngName.size() - 4 : 0;
  return std::string(pngName.substr(0, keep)) + ".BMP";
}

namespace {

// Reads one line like a stream's getline into a 512-character buffer: false
// when the line is longer than the buffer holds (the stream then fails and
// reads nothing more).
bool read_line(std::string_view& rest, std::string& line) {
  const std::size_t end = rest.find('\n');
  std::string_view content = rest.substr(0, end);
  if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
  if (content.size() > kConfigLineLimit) {
    line = std::string(content.substr(0, kConfigLineLimit));
    rest = {};
    return false;
  }
  line = std::string(content);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return true;
}

}  // namespace

ConverterConfig parse_converter_config(std::string_view text) {
  ConverterConfig config;
  if (!read_line(text, config.sourceDir)) return config;
  read_line(text, config.outputDir);
  return config;
}

std::string source_name_for(std::string_view currentDir, std::string_view entryName, bool fullNames) {
  if (!fullNames) return std::string(entryName);
  return clarivex::WithTrailingBackslash(std::string(currentDir)) + std::string(entryName);
}
