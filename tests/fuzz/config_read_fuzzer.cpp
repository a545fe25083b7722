// The settings file reader on arbitrary bytes. Besides surviving any input
// (the sanitizers watch memory and undefined behaviour), it checks what the
// two programs rely on: every value handed out is a non-empty run of one
// line without its delimiters, short enough for the line buffer; the font
// size used is always in the readable range; the entries are those that a
// plain line-by-line reading with strtok gives; and a file the editor writes
// reads back as the settings it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "common/config_file.h"

namespace {

using namespace clarivex;

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "config reader fuzzing: %s\n", what);
    std::abort();
  }
}

void CheckReading(const std::string& text) {
  std::istringstream in(text);
  ReadConfigEntries(in, [](ConfigKey key, std::string_view value) {
    Require(FindConfigKey(ConfigKeyName(key)) == key, "a key that does not name itself");
    Require(!value.empty(), "an empty value");
    Require(value.size() < kConfigMaxLineLength, "a value longer than a line");
    Require(value.find_first_of(std::string_view("=;\n\0", 4)) == std::string_view::npos,
            "a value holding a delimiter, a line break or NUL");
    const int size = SaneTitlebarFontSize(ParseDecimalPrefix(value));
    Require(size >= kMinTitlebarFontSize && size <= kMaxTitlebarFontSize, "an unreadable font size");
  });
}

// The reading rules done the plainest way: whole lines, a CR before the LF
// dropped, the line cut at a NUL, strtok for the key and the value. Only for
// inputs within the read limit, which this does not model.
ConfigOverrides PlainReading(const std::string& text) {
  ConfigOverrides read;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t lineFeed = text.find('\n', pos);
    std::string line = text.substr(pos, lineFeed == std::string::npos ? std::string::npos : lineFeed - pos);
    pos = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
    if (lineFeed != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kConfigMaxLineLength) break;
    char buffer[kConfigLineBuffer] = {};
    std::memcpy(buffer, line.data(), line.size());
    if (buffer[0] == '#') continue;
    char* key = std::strtok(buffer, "=");
    char* value = key ? std::strtok(nullptr, "=;") : nullptr;
    if (!value) continue;
    if (const std::optional<ConfigKey> known = FindConfigKey(key)) read.Apply(*known, value);
  }
  return read;
}

void CheckAgainstPlainReading(const std::string& text) {
  if (text.size() > kConfigReadLimit) return;
  std::istringstream in(text);
  const ConfigOverrides read = ReadConfigOverrides(in);
  const ConfigOverrides plain = PlainReading(text);
  Require(read.blurEnabled == plain.blurEnabled && read.lightingEnabled == plain.lightingEnabled &&
              read.lightingNumber == plain.lightingNumber && read.titlebarFontName == plain.titlebarFontName &&
              read.titlebarFontSize == plain.titlebarFontSize,
          "entries differ from a plain line-by-line reading");
}

// Settings as the editor can hold them, taken from the input: a face name of
// 1 to 31 characters (what a font can be named) without "=", ";", a line
// break or NUL, which the format cannot store.
void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return;
  ConfigSettings settings;
  settings.blurEnabled = (data[0] & 1) != 0;
  settings.lightingEnabled = (data[0] & 2) != 0;
  std::int32_t number = 0, points = 0;
  std::memcpy(&number, data + 1, sizeof number);
  settings.lightingNumber = number;
  points = static_cast<std::int8_t>(data[5]);
  settings.titlebarFontSize = points;
  std::string name;
  for (std::size_t i = 6; i < size && name.size() < 31; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c != '=' && c != ';' && c != '\n' && c != '\0') name.push_back(c);
  }
  if (name.empty()) return;
  settings.titlebarFontName = name;

  std::istringstream in(FormatConfig(settings));
  const ConfigOverrides read = ReadConfigOverrides(in);
  Require(read.blurEnabled && ConfigSwitchOn(*read.blurEnabled) == settings.blurEnabled, "blur not read back");
  Require(read.lightingEnabled && ConfigSwitchOn(*read.lightingEnabled) == settings.lightingEnabled,
          "lighting not read back");
  Require(read.lightingNumber == settings.lightingNumber, "lighting number not read back");
  Require(read.titlebarFontName == settings.titlebarFontName, "font name not read back");
  Require(read.titlebarFontSize == settings.titlebarFontSize, "font size not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckReading(text);
  CheckAgainstPlainReading(text);
  CheckRoundTrip(data, size);
  return 0;
}
