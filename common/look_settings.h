// How frames look and which caption actions they offer: the glass tint, the
// inactive look, the extra caption buttons, the opacity wheel and the looks
// given to single programs. The settings file holds them; both the main
// program and the settings editor read them with the rules here.
// Portable: no <windows.h> here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace clarivex {

// A colour as 0xRRGGBB, written in the file as six hexadecimal digits.
using RgbColor = std::uint32_t;

// The caption blue of classic Windows: a tint that a user who asks for one
// without picking a colour recognises.
constexpr RgbColor kDefaultTintColor = 0x0A246A;
// Percent of the tint colour mixed into the glass; 0 leaves the skin as drawn.
constexpr int kDefaultTintStrength = 0;
constexpr int kMaxTintStrength = 100;
// Percent of the skin's own alpha a frame keeps. Below the floor a frame is
// too faint to find and to grab.
constexpr int kMinGlassOpacity = 20;
constexpr int kMaxGlassOpacity = 100;

struct LookSettings {
  RgbColor tintColor = kDefaultTintColor;
  int tintStrength = kDefaultTintStrength;
  bool tintFollowsSystem = false;  // the system's window or caption colour instead of tintColor
  bool paleInactive = true;        // frames of inactive windows look paler
  bool keepOnTopButton = false;
  bool rollUpButton = false;
  bool wheelOpacity = false;  // the wheel over a caption changes its window's opacity
};

// A look for the windows of one program (by its file name, "notepad.exe") or
// of one window class. A field left empty follows LookSettings; "never
// decorated" is an exclusion, kept with the exclusions.
struct ProgramLook {
  std::string name;
  bool byClass = false;
  std::optional<RgbColor> tintColor;
  std::optional<int> tintStrength;
  std::optional<int> glassOpacity;
  std::optional<bool> blur;
  std::optional<bool> extraButtons;  // keep-on-top and roll-up both, whatever LookSettings says
};

inline bool operator==(const LookSettings& a, const LookSettings& b) {
  auto fields = [](const LookSettings& s) {
    return std::tie(s.tintColor, s.tintStrength, s.tintFollowsSystem, s.paleInactive, s.keepOnTopButton,
                    s.rollUpButton, s.wheelOpacity);
  };
  return fields(a) == fields(b);
}
inline bool operator==(const ProgramLook& a, const ProgramLook& b) {
  auto fields = [](const ProgramLook& l) {
    return std::tie(l.name, l.byClass, l.tintColor, l.tintStrength, l.glassOpacity, l.blur, l.extraButtons);
  };
  return fields(a) == fields(b);
}

// Six hexadecimal digits, either case, nothing else.
std::optional<RgbColor> ParseRgbColor(std::string_view text);
// Six upper-case hexadecimal digits.
std::string FormatRgbColor(RgbColor color);

// The value of a switch that is on by default or off by default: 1 is on,
// 0 is off, anything else gives the default.
bool LookSwitch(std::string_view value, bool byDefault);
// A decimal prefix within [min, max]; anything else gives the default.
int LookPercent(std::string_view value, int min, int max, int byDefault);

// A rule's value in the file: the name, then fields separated by "|", each
// "field:value" ("notepad.exe|tint:0A246A|strength:40|opacity:80|blur:0|
// buttons:1"). "|" is no character of a file name. A field with a bad value,
// or one this version does not know, is left empty; a rule without a
// storable name is no rule.
std::optional<ProgramLook> ParseProgramLook(std::string_view value, bool byClass);
std::string FormatProgramLook(const ProgramLook& look);

// Adds a rule, or replaces the rule of the same name and kind (ignoring
// case, as Windows compares file and class names): a later line wins.
void SetProgramLook(std::vector<ProgramLook>& looks, ProgramLook look);

// The rule for a window of this program (module path) and class: a class
// rule is the more precise and wins over a program rule.
const ProgramLook* FindProgramLook(const std::vector<ProgramLook>& looks, std::string_view modulePath,
                                   std::string_view className);

// What one frame shows, with every rule applied.
struct FrameLook {
  RgbColor tintColor = kDefaultTintColor;
  int tintStrength = kDefaultTintStrength;
  int glassOpacity = kMaxGlassOpacity;
  bool blur = false;
  bool keepOnTopButton = false;
  bool rollUpButton = false;
};

inline bool operator==(const FrameLook& a, const FrameLook& b) {
  auto fields = [](const FrameLook& f) {
    return std::tie(f.tintColor, f.tintStrength, f.glassOpacity, f.blur, f.keepOnTopButton, f.rollUpButton);
  };
  return fields(a) == fields(b);
}
inline bool operator!=(const FrameLook& a, const FrameLook& b) { return !(a == b); }

// `systemColor` is the system's colour, used when the settings follow it;
// `blurEnabled` is the file's glass style.
FrameLook ResolveFrameLook(const LookSettings& settings, bool blurEnabled, RgbColor systemColor,
                           const ProgramLook* rule);

}  // namespace clarivex
