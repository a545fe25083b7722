// Reading "clarivex_config": lines into a fixed-size buffer, "#" comments in
// the first column, entries split the way strtok splits them.
#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include "common/config_file.h"

namespace clarivex {
namespace {

constexpr std::string_view kKeyNames[] = {
    "$blur_enabled", "$lighting_enabled", "$lighting_num", "$titlebar_font_name",
    "$titlebar_font_size", "$exclude_program", "$exclude_class", "$tint_color", "$tint_strength",
    "$tint_follow_system", "$inactive_pale", "$button_keep_on_top", "$button_roll_up", "$wheel_opacity",
    "$program_look", "$class_look",
};
constexpr ConfigKey kKeys[] = {
    ConfigKey::BlurEnabled, ConfigKey::LightingEnabled, ConfigKey::LightingNumber,
    ConfigKey::TitlebarFontName, ConfigKey::TitlebarFontSize, ConfigKey::ExcludeProgram,
    ConfigKey::ExcludeClass, ConfigKey::TintColor, ConfigKey::TintStrength, ConfigKey::TintFollowSystem,
    ConfigKey::InactivePale, ConfigKey::KeepOnTopButton, ConfigKey::RollUpButton, ConfigKey::WheelOpacity,
    ConfigKey::ProgramLook, ConfigKey::ClassLook,
};
static_assert(std::size(kKeyNames) == std::size(kKeys), "every key has its spelling");

enum class LineStatus { Line, End, TooLong };

// One line without its line break. A line counts as too long as soon as it
// cannot fit the line buffer, so a huge line is never held in memory.
// `budget` is what may still be read of the file; a line it cuts ends the
// reading unused.
LineStatus NextLine(std::streambuf& in, std::string& line, std::size_t& budget) {
  using Traits = std::char_traits<char>;
  line.clear();
  bool readSomething = false;
  for (;;) {
    if (budget == 0) {
      // A file that ends right at the limit is read whole.
      if (Traits::eq_int_type(in.sgetc(), Traits::eof())) break;
      return LineStatus::End;
    }
    const Traits::int_type c = in.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) break;
    --budget;
    readSomething = true;
    if (Traits::to_char_type(c) == '\n') {
      // CR LF is one line break, as a text-mode read sees it.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line.size() > kConfigMaxLineLength ? LineStatus::TooLong : LineStatus::Line;
    }
    line.push_back(Traits::to_char_type(c));
    // One more than the limit may still be the CR of a CR LF.
    if (line.size() > kConfigMaxLineLength + 1) return LineStatus::TooLong;
  }
  if (!readSomething) return LineStatus::End;
  return line.size() > kConfigMaxLineLength ? LineStatus::TooLong : LineStatus::Line;
}

struct EntryTokens {
  std::string_view key;
  std::string_view value;
};

// The key is the first run of characters other than "=", the value the next
// run of characters other than "=" and ";" after the key's delimiter; either
// missing means the line is no entry.
std::optional<EntryTokens> SplitEntry(std::string_view line) {
  const std::size_t keyBegin = line.find_first_not_of('=');
  if (keyBegin == std::string_view::npos) return std::nullopt;
  const std::size_t keyEnd = line.find('=', keyBegin);
  if (keyEnd == std::string_view::npos) return std::nullopt;
  const std::size_t valueBegin = line.find_first_not_of("=;", keyEnd + 1);
  if (valueBegin == std::string_view::npos) return std::nullopt;
  const std::size_t valueEnd = line.find_first_of("=;", valueBegin);
  return EntryTokens{line.substr(keyBegin, keyEnd - keyBegin),
                     line.substr(valueBegin, valueEnd - valueBegin)};
}

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string_view ConfigKeyName(ConfigKey key) { return kKeyNames[static_cast<int>(key)]; }

std::optional<ConfigKey> FindConfigKey(std::string_view token) {
  for (ConfigKey key : kKeys) {
    if (ConfigKeyName(key) == token) return key;
  }
  return std::nullopt;
}

int ParseDecimalPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long long magnitude = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) {
      magnitude = limit;  // saturate; the rest of the digits cannot matter
      break;
    }
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

void ReadConfigEntries(std::istream& in, const ConfigEntryVisitor& visit) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return;
  std::string line;
  std::size_t budget = kConfigReadLimit;
  while (NextLine(*buffer, line, budget) == LineStatus::Line) {
    // A NUL byte ends the line's text, as it ends a C string: values go on to
    // C string interfaces (the font name to the font API), so an entry never
    // holds a NUL or text that those would not see.
    const std::string_view text(line.c_str());
    if (!text.empty() && text.front() == '#') continue;
    const std::optional<EntryTokens> tokens = SplitEntry(text);
    if (!tokens) continue;
    if (const std::optional<ConfigKey> key = FindConfigKey(tokens->key)) visit(*key, tokens->value);
  }
}

bool ReadConfigFile(const std::string& path, const ConfigEntryVisitor& visit) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return false;
  ReadConfigEntries(file, visit);
  return true;
}

void ConfigOverrides::Apply(ConfigKey key, std::string_view value) {
  switch (key) {
    case ConfigKey::BlurEnabled: blurEnabled = ParseDecimalPrefix(value); break;
    case ConfigKey::LightingEnabled: lightingEnabled = ParseDecimalPrefix(value); break;
    case ConfigKey::LightingNumber: lightingNumber = ParseDecimalPrefix(value); break;
    case ConfigKey::TitlebarFontName: titlebarFontName = std::string(value); break;
    case ConfigKey::TitlebarFontSize: titlebarFontSize = ParseDecimalPrefix(value); break;
    case ConfigKey::ExcludeProgram: AddExclusion(exclusions.programs, value); break;
    case ConfigKey::ExcludeClass: AddExclusion(exclusions.classes, value); break;
    case ConfigKey::TintColor: look.tintColor = ParseRgbColor(value).value_or(kDefaultTintColor); break;
    case ConfigKey::TintStrength:
      look.tintStrength = LookPercent(value, 0, kMaxTintStrength, kDefaultTintStrength);
      break;
    case ConfigKey::TintFollowSystem: look.tintFollowsSystem = LookSwitch(value, false); break;
    case ConfigKey::InactivePale: look.paleInactive = LookSwitch(value, true); break;
    case ConfigKey::KeepOnTopButton: look.keepOnTopButton = LookSwitch(value, false); break;
    case ConfigKey::RollUpButton: look.rollUpButton = LookSwitch(value, false); break;
    case ConfigKey::WheelOpacity: look.wheelOpacity = LookSwitch(value, false); break;
    case ConfigKey::ProgramLook:
    case ConfigKey::ClassLook:
      if (std::optional<ProgramLook> rule = ParseProgramLook(value, key == ConfigKey::ClassLook))
        SetProgramLook(programLooks, std::move(*rule));
      break;
  }
}

ConfigOverrides ReadConfigOverrides(std::istream& in) {
  ConfigOverrides overrides;
  ReadConfigEntries(in, [&](ConfigKey key, std::string_view value) { overrides.Apply(key, value); });
  return overrides;
}

ConfigOverrides ReadConfigFileOverrides(const std::string& path) {
  ConfigOverrides overrides;
  ReadConfigFile(path, [&](ConfigKey key, std::string_view value) { overrides.Apply(key, value); });
  return overrides;
}

}  // namespace clarivex
