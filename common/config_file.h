// The settings file "clarivex_config": its keys, the rules by which both the
// settings editor and the main program read it, and the exact text the editor
// writes. Portable: no <windows.h> here.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "common/exclusions.h"
#include "common/look_settings.h"

namespace clarivex {

// Opened by bare name, so it lies in the current working directory.
constexpr char kConfigFileName[] = "clarivex_config";

// Lines are read into a buffer of this many characters including the
// terminator; a longer line ends the reading.
constexpr std::size_t kConfigLineBuffer = 256;
constexpr std::size_t kConfigMaxLineLength = kConfigLineBuffer - 1;

// Reading stops after this many bytes, as it stops at an over-long line: a
// file of this format is a few hundred bytes (two comments, five entries),
// and 256 lines of the longest length a line may have is far more than any
// hand-edited file needs. Without the bound a file of repeated entries made
// the settings editor apply each one to its controls, for minutes.
constexpr std::size_t kConfigReadLimit = 64 * 1024;

// Caption font sizes in points that keep the title readable. The title is
// drawn 17 pixels below the caption strip's top edge and the strip is 41
// pixels tall: at 96 dots per inch an 18-point letter (24 pixels) ends at the
// strip's lower edge, anything larger loses its lower part; below 6 points
// letters are a few pixels tall and no longer tell apart.
constexpr int kMinTitlebarFontSize = 6;
constexpr int kMaxTitlebarFontSize = 18;
constexpr int kDefaultTitlebarFontSize = 12;

// The caption font size to use for a size read from the file.
constexpr int SaneTitlebarFontSize(int points) {
  return points >= kMinTitlebarFontSize && points <= kMaxTitlebarFontSize ? points : kDefaultTitlebarFontSize;
}

enum class ConfigKey {
  BlurEnabled,
  LightingEnabled,
  LightingNumber,
  TitlebarFontName,
  TitlebarFontSize,
  // One entry per excluded application or window class; readers that do not
  // know these keys skip the lines.
  ExcludeProgram,
  ExcludeClass,
  // The frames' look and caption actions (common/look_settings.h). A bad or
  // out-of-range value gives that setting's default.
  TintColor,
  TintStrength,
  TintFollowSystem,
  InactivePale,
  KeepOnTopButton,
  RollUpButton,
  WheelOpacity,
  // One entry per program or window class with a look of its own.
  ProgramLook,
  ClassLook,
};

// The key exactly as it is spelled in the file, "$" included.
std::string_view ConfigKeyName(ConfigKey key);

// The key whose spelling equals `token` byte for byte, if any.
std::optional<ConfigKey> FindConfigKey(std::string_view token);

// A decimal prefix read the way the C library's atoi reads it: leading white
// space, an optional sign, digits up to the first other character; no digits
// give 0. Values beyond the range of int saturate instead of overflowing.
int ParseDecimalPrefix(std::string_view text);

// A switch entry turns its setting on only with the value 1 exactly.
constexpr bool ConfigSwitchOn(int value) { return value == 1; }

// Called once per recognised entry, in file order; later calls for the same
// key override earlier ones. `value` is only valid during the call.
using ConfigEntryVisitor = std::function<void(ConfigKey key, std::string_view value)>;

// Reads entries from a byte stream until its end, until a line longer than
// kConfigMaxLineLength, or until kConfigReadLimit bytes have been read (a line
// that the limit cuts is not used). Both CR LF and LF end a line; a last line without a
// line break is still read.
void ReadConfigEntries(std::istream& in, const ConfigEntryVisitor& visit);

// Opens `path` and reads it as above. Returns false, having visited nothing,
// when the file cannot be opened.
bool ReadConfigFile(const std::string& path, const ConfigEntryVisitor& visit);

// The entries a file holds, each present only if the file sets it (the last
// occurrence wins); a program applies the present ones over its own defaults.
struct ConfigOverrides {
  std::optional<int> blurEnabled;
  std::optional<int> lightingEnabled;
  std::optional<int> lightingNumber;
  std::optional<std::string> titlebarFontName;
  std::optional<int> titlebarFontSize;  // as written: SaneTitlebarFontSize before use
  Exclusions exclusions;                // every entry, in file order, each name once
  LookSettings look;                    // defaults where the file sets nothing
  std::vector<ProgramLook> programLooks;  // in file order, one per name and kind

  void Apply(ConfigKey key, std::string_view value);
};

ConfigOverrides ReadConfigOverrides(std::istream& in);
// All absent when the file cannot be opened.
ConfigOverrides ReadConfigFileOverrides(const std::string& path);

// What the settings editor saves.
struct ConfigSettings {
  bool blurEnabled = true;
  bool lightingEnabled = true;
  int lightingNumber = -1;  // -1: no lighting style selected
  std::string titlebarFontName = "Tahoma";
  int titlebarFontSize = 12;  // points
  Exclusions exclusions;      // written after the five entries, when there are any
  LookSettings look;
  std::vector<ProgramLook> programLooks;
};

// The seven lines of the file, then one line per exclusion, each ended by
// CR LF. Without exclusions the text is exactly the seven lines.
std::string FormatConfig(const ConfigSettings& settings);

// The file's text with one more exclusion entry at its end; everything that
// was there stays byte for byte (a last line without a line break gets one).
std::string AppendExclusionEntry(std::string_view fileText, ConfigKey key, std::string_view name);

struct ConfigWriteResult {
  bool ok = false;
  std::string reason;  // why not, in words, when !ok
};

// Writes the file as a whole or not at all: the text goes to a new file in the
// same folder, which then replaces `path`. On failure `path` is untouched.
ConfigWriteResult WriteConfigFile(const std::string& path, const ConfigSettings& settings);

// Adds an application to the file's exclusions the same way (created when
// missing); the other entries are left exactly as they are.
ConfigWriteResult AddExcludedProgramToConfigFile(const std::string& path, std::string_view program);

}  // namespace clarivex
