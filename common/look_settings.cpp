/*
 * Reads and writes the text forms of the look settings and merges them into what one frame shows.
 * ParseProgramLook splits a rule at "|" into a name and "field:value" pairs and hands each pair to
 * ApplyField, which fills a field only when its value passes that field's parser.
 * FormatProgramLook writes back only the fields that are set. SetProgramLook and FindProgramLook
 * keep and look up rules in a list, and ResolveFrameLook starts from the general settings and lets
 * each set field of the found rule override them.
 */
#include "common/look_settings.h"

#include <algorithm>

#include "common/config_file.h"
#include "common/exclusions.h"

namespace clarivex {
namespace {

constexpr char kFieldSeparator = '|';

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  // One leading sign is allowed, then at least one digit and nothing but digits: "40" and "-5"
  // pass, while "", "+" and "40x" fail.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
}

// A field's value is a whole number, not a prefix: "40x" in a rule is a
// typing slip, and the field then follows the general settings.
std::optional<int> FieldPercent(std::string_view text, int min, int max) {
  if (!IsDecimal(text)) return std::nullopt;
  // IsDecimal has already ruled out trailing text, so the prefix read here is the whole field.
  const int value = ParseDecimalPrefix(text);
  // An out-of-range value empties the field instead of being clamped: an opacity of 10 against a
  // floor of 20 gives nullopt.
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<bool> FieldSwitch(std::string_view text) {
  // Only the exact texts "1" and "0" count; "01" or "true" leave the field empty.
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

void ApplyField(ProgramLook& look, std::string_view field, std::string_view value) {
  // An unknown field name changes nothing. A field given twice keeps its later value, and a bad
  // later value empties it again.
  if (field == "tint") {
    look.tintColor = ParseRgbColor(value);
  } else if (field == "strength") {
    look.tintStrength = FieldPercent(value, 0, kMaxTintStrength);
  } else if (field == "opacity") {
    look.glassOpacity = FieldPercent(value, kMinGlassOpacity, kMaxGlassOpacity);
  } else if (field == "blur") {
    look.blur = FieldSwitch(value);
  } else if (field == "buttons") {
    look.extraButtons = FieldSwitch(value);
  }
}

}  // namespace

std::optional<RgbColor> ParseRgbColor(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  RgbColor color = 0;
  for (char c : text) {
    const std::optional<int> digit = HexDigit(c);
    if (!digit) return std::nullopt;
    // Each digit shifts the colour four bits left, so "0A246A" builds 0x0A246A from its most
    // significant digit down.
    color = color << 4 | static_cast<RgbColor>(*digit);
  }
  return color;
}

std::string FormatRgbColor(RgbColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(6, '0');
  // Fills from the last character backwards, four bits at a time, so only the low 24 bits are
  // written: 0x0A246A gives "0A246A".
  for (int i = 5; i >= 0; --i, color >>= 4) text[static_cast<std::size_t>(i)] = kDigits[color & 0xF];
  return text;
}

bool LookSwitch(std::string_view value, bool byDefault) {
  const int number = ParseDecimalPrefix(value);
  if (number == 1) return true;
  // On needs only the prefix to read 1. Off also needs the whole value to be decimal, so text that
  // is not a number gives the default instead of off.
  if (number == 0 && IsDecimal(value)) return false;
  return byDefault;
}

int LookPercent(std::string_view value, int min, int max, int byDefault) {
  const int number = ParseDecimalPrefix(value);
  // Unlike FieldPercent, this accepts text after the number; an out-of-range number gives
  // byDefault.
  return number >= min && number <= max ? number : byDefault;
}

std::optional<ProgramLook> ParseProgramLook(std::string_view value, bool byClass) {
  ProgramLook look;
  look.byClass = byClass;
  const std::size_t nameEnd = value.find(kFieldSeparator);
  look.name = std::string(value.substr(0, nameEnd));
  // A name that IsStorableExclusionName rejects makes the whole rule fail, fields and all.
  if (!IsStorableExclusionName(look.name)) return std::nullopt;
  // With no "|" the whole value is the name, and no field is read.
  std::string_view rest = nameEnd == std::string_view::npos ? std::string_view() : value.substr(nameEnd + 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find(kFieldSeparator);
    const std::string_view field = rest.substr(0, end);
    // Each turn consumes one field. A trailing "|" ends the loop, and an empty field between
    // separators is skipped because it has no colon.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const std::size_t colon = field.find(':');
    // The split is at the first colon, so a value may itself hold colons; a field without a colon
    // is ignored.
    if (colon != std::string_view::npos) ApplyField(look, field.substr(0, colon), field.substr(colon + 1));
  }
  return look;
}

std::string FormatProgramLook(const ProgramLook& look) {
  std::string text = look.name;
  auto field = [&](const char* name, const std::string& value) {
    text.append(1, kFieldSeparator).append(name).append(":").append(value);
  };
  // Fields are written in a fixed order and only when set, matching the names that ApplyField
  // reads back.
  if (look.tintColor) field("tint", FormatRgbColor(*look.tintColor));
  if (look.tintStrength) field("strength", std::to_string(*look.tintStrength));
  if (look.glassOpacity) field("opacity", std::to_string(*look.glassOpacity));
  if (look.blur) field("blur", *look.blur ? "1" : "0");
  if (look.extraButtons) field("buttons", *look.extraButtons ? "1" : "0");
  return text;
}

void SetProgramLook(std::vector<ProgramLook>& looks, ProgramLook look) {
  const auto same = std::find_if(looks.begin(), looks.end(), [&](const ProgramLook& l) {
    // A match needs the same kind as well, so a class rule and a program rule of one name are kept
    // side by side.
    return l.byClass == look.byClass && SameNameIgnoringCase(l.name, look.name);
  });
  if (same != looks.end()) {
    *same = std::move(look);
  } else {
    looks.push_back(std::move(look));
  }
}

const ProgramLook* FindProgramLook(const std::vector<ProgramLook>& looks, std::string_view modulePath,
                                   std::string_view className) {
  const std::string_view program = ProgramFileName(modulePath);
  const ProgramLook* byProgram = nullptr;
  for (const ProgramLook& look : looks) {
    // A class match returns at once. A program match is only remembered, and a later one replaces
    // it. An empty class or program name never matches.
    if (look.byClass && !className.empty() && SameNameIgnoringCase(look.name, className)) return &look;
    if (!look.byClass && !program.empty() && SameNameIgnoringCase(look.name, program)) byProgram = &look;
  }
  return byProgram;
}

FrameLook ResolveFrameLook(const LookSettings& settings, bool blurEnabled, RgbColor systemColor,
                           const ProgramLook* rule) {
  FrameLook look;
  // The tint follows systemColor when the settings ask for it. glassOpacity keeps its full default
  // unless a rule sets it.
  look.tintColor = settings.tintFollowsSystem ? systemColor : settings.tintColor;
  look.tintStrength = settings.tintStrength;
  look.blur = blurEnabled;
  look.keepOnTopButton = settings.keepOnTopButton;
  look.rollUpButton = settings.rollUpButton;
  // With no rule, the general look is final.
  if (rule == nullptr) return look;
  if (rule->tintColor) look.tintColor = *rule->tintColor;
  if (rule->tintStrength) look.tintStrength = *rule->tintStrength;
  if (rule->glassOpacity) look.glassOpacity = *rule->glassOpacity;
  if (rule->blur) look.blur = *rule->blur;
  // A program's rule shows both extra buttons or none, whatever the
  // settings offer the other programs.
  if (rule->extraButtons) look.keepOnTopButton = look.rollUpButton = *rule->extraButtons;
  return look;
}

}  // namespace clarivex
