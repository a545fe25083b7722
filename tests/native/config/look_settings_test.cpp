/*
 * Checks how look keys in the settings file become LookSettings and ProgramLook rules, how a rule
 * is written back as text, how a program path and window class pick a rule, and how
 * ResolveFrameLook merges general settings, the system colour and a rule into one frame's look. A
 * bad value leaves its setting at the default without stopping the reading. A bad rule field stays
 * unset while the fields around it count.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/config_file.h"
#include "common/look_settings.h"

namespace clarivex {
namespace {

// Goes through the full reader, so look keys keep the same line rules as every other key.
ConfigOverrides Read(const std::string& text) {
  std::istringstream in(text);
  return ReadConfigOverrides(in);
}

struct GeneralCase {
  const char* name;
  const char* text;
  LookSettings expected;
};

// Expected settings are the defaults with one change, so each case states only what differs.
LookSettings With(void (*change)(LookSettings&)) {
  LookSettings s;
  change(s);
  return s;
}

// A colour needs exactly six hex digits in either case. Strength must be 0 to 100 after its
// decimal prefix is read, so 35% gives 35. tint_follow_system turns on only at 1, inactive_pale
// turns off only at 0, and a later bad colour undoes an earlier good one.
const GeneralCase kGeneralCases[] = {
    {"NothingGivesDefaults", "$blur_enabled=1;\r\n", LookSettings{}},
    {"TintColourEitherCase", "$tint_color=3366cc;", With([](LookSettings& s) { s.tintColor = 0x3366CC; })},
    {"TintColourNotSixDigitsIsDefault", "$tint_color=3366C;", LookSettings{}},
    {"TintColourWithLetterIsDefault", "$tint_color=3366CG;", LookSettings{}},
    {"BadColourAfterGoodOneGivesDefault", "$tint_color=112233;\n$tint_color=red;", LookSettings{}},
    {"StrengthInRange", "$tint_strength=40;", With([](LookSettings& s) { s.tintStrength = 40; })},
    {"StrengthFull", "$tint_strength=100;", With([](LookSettings& s) { s.tintStrength = 100; })},
    {"StrengthAboveRangeIsDefault", "$tint_strength=101;", LookSettings{}},
    {"StrengthNegativeIsDefault", "$tint_strength=-5;", LookSettings{}},
    {"StrengthDecimalPrefix", "$tint_strength=35%;", With([](LookSettings& s) { s.tintStrength = 35; })},
    {"FollowSystem", "$tint_follow_system=1;", With([](LookSettings& s) { s.tintFollowsSystem = true; })},
    {"FollowSystemBadValueIsOff", "$tint_follow_system=yes;", LookSettings{}},
    {"PaleInactiveOff", "$inactive_pale=0;", With([](LookSettings& s) { s.paleInactive = false; })},
    // "yes" is not 0: the switch that is on by default stays on.
    {"PaleInactiveBadValueStaysOn", "$inactive_pale=yes;", LookSettings{}},
    {"PaleInactiveTwoStaysOn", "$inactive_pale=2;", LookSettings{}},
    {"Buttons", "$button_keep_on_top=1;\n$button_roll_up=1;\n$wheel_opacity=1;", With([](LookSettings& s) {
       s.keepOnTopButton = s.rollUpButton = s.wheelOpacity = true;
     })},
    {"KeyWithBlankIsIgnored", "$button_roll_up =1;", LookSettings{}},
    // A bad value of one setting never stops the reading of the next.
    {"BadValueKeepsReading", "$tint_strength=x;\r\n$wheel_opacity=1;\r\n",
     With([](LookSettings& s) { s.wheelOpacity = true; })},
};

class GeneralLook : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralLook, ReadsWithDefaultsForBadValues) {
  // Compared with == inside EXPECT_TRUE, so a failure shows the input text.
  EXPECT_TRUE(Read(GetParam().text).look == GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralLook, testing::ValuesIn(kGeneralCases),
                         [](const testing::TestParamInfo<GeneralCase>& c) { return c.param.name; });

// byClass true stands for a $class_look rule and false for a $program_look one. The captureless
// lambda converts to the function-pointer default.
ProgramLook Rule(const char* name, bool byClass, void (*change)(ProgramLook&) = [](ProgramLook&) {}) {
  ProgramLook look;
  look.name = name;
  look.byClass = byClass;
  change(look);
  return look;
}

struct RuleCase {
  const char* name;
  const char* text;
  std::vector<ProgramLook> expected;
};

// A rule is a name, then |-separated field:value pairs. Opacity below 20 and strength above 100
// fail, and blur and buttons take only 0 or 1. An empty name drops the rule. A later rule of the
// same kind whose name differs only in case replaces the earlier one whole, spelling included.
const RuleCase kRuleCases[] = {
    {"AllFields", "$program_look=notepad.exe|tint:0A246A|strength:40|opacity:80|blur:0|buttons:1;",
     {Rule("notepad.exe", false, [](ProgramLook& l) {
       l.tintColor = 0x0A246A;
       l.tintStrength = 40;
       l.glassOpacity = 80;
       l.blur = false;
       l.extraButtons = true;
     })}},
    {"NameOnly", "$class_look=Notepad;", {Rule("Notepad", true)}},
    {"NameWithBlankInside", "$program_look=My Editor.exe|blur:1;",
     {Rule("My Editor.exe", false, [](ProgramLook& l) { l.blur = true; })}},
    {"NoName", "$program_look=|blur:1;", {}},
    // Each bad field is left empty; the good ones around it count.
    {"BadFieldsEmptyGoodOnesKept",
     "$program_look=a.exe|tint:blue|strength:140|opacity:10|blur:2|buttons:yes|strength:30;",
     {Rule("a.exe", false, [](ProgramLook& l) { l.tintStrength = 30; })}},
    {"PercentMustBeWholeNumber", "$program_look=a.exe|opacity:80x;", {Rule("a.exe", false)}},
    {"OpacityFloorAccepted", "$program_look=a.exe|opacity:20;",
     {Rule("a.exe", false, [](ProgramLook& l) { l.glassOpacity = 20; })}},
    {"UnknownFieldAndFieldWithoutColonIgnored", "$program_look=a.exe|glow:1|blur|blur:1;",
     {Rule("a.exe", false, [](ProgramLook& l) { l.blur = true; })}},
    {"LaterRuleOfSameNameWinsIgnoringCase", "$program_look=A.EXE|blur:1;\n$program_look=a.exe|opacity:50;",
     {Rule("a.exe", false, [](ProgramLook& l) { l.glassOpacity = 50; })}},
    {"ProgramAndClassOfSameNameAreTwoRules", "$program_look=x|blur:1;\n$class_look=x|blur:0;",
     {Rule("x", false, [](ProgramLook& l) { l.blur = true; }), Rule("x", true, [](ProgramLook& l) { l.blur = false; })}},
};

class ProgramLooks : public testing::TestWithParam<RuleCase> {};

TEST_P(ProgramLooks, ReadFieldByField) {
  const std::vector<ProgramLook> read = Read(GetParam().text).programLooks;
  ASSERT_EQ(read.size(), GetParam().expected.size()) << GetParam().text;
  for (std::size_t i = 0; i < read.size(); ++i) {
    // Rules are compared in order, which also fixes that they keep file order.
    EXPECT_TRUE(read[i] == GetParam().expected[i]) << GetParam().text << " rule " << i << ": " << FormatProgramLook(read[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramLooks, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& c) { return c.param.name; });

TEST(ProgramLookText, ReadsBackAsWritten) {
  ProgramLook look = Rule("Some App.exe", false, [](ProgramLook& l) {
    l.tintColor = 0x00FF7F;
    l.glassOpacity = 65;
    l.extraButtons = false;
  });
  // Unset fields are left out and the colour is written as six upper-case hex digits, so the text
  // parses back to an equal rule.
  EXPECT_EQ(FormatProgramLook(look), "Some App.exe|tint:00FF7F|opacity:65|buttons:0");
  const std::optional<ProgramLook> back = ParseProgramLook(FormatProgramLook(look), false);
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == look);
}

TEST(FindProgramLook, ClassRuleWinsOverProgramRuleAndCaseIsIgnored) {
  const std::vector<ProgramLook> looks = {Rule("notepad.exe", false), Rule("Notepad", true), Rule("other.exe", false)};
  // A program rule matches the path's file name whatever its case. A matching class rule wins over
  // a matching program rule, and an empty path and class find nothing.
  EXPECT_EQ(FindProgramLook(looks, "C:\\Windows\\NOTEPAD.EXE", "Edit"), &looks[0]);
  EXPECT_EQ(FindProgramLook(looks, "C:\\Windows\\notepad.exe", "notepad"), &looks[1]);
  EXPECT_EQ(FindProgramLook(looks, "C:\\x\\write.exe", "WordPadClass"), nullptr);
  EXPECT_EQ(FindProgramLook(looks, "", ""), nullptr);
}

TEST(ResolveFrameLook, RuleOverridesOnlyWhatItSets) {
  LookSettings settings;
  settings.tintColor = 0x112233;
  settings.tintStrength = 30;
  settings.keepOnTopButton = true;

  // With no rule and tintFollowsSystem off, the system colour 0xABCDEF is ignored, and opacity is
  // kMaxGlassOpacity with blur on.
  FrameLook plain = ResolveFrameLook(settings, true, 0xABCDEF, nullptr);
  EXPECT_EQ(plain.tintColor, 0x112233u);
  EXPECT_EQ(plain.tintStrength, 30);
  EXPECT_EQ(plain.glassOpacity, kMaxGlassOpacity);
  EXPECT_TRUE(plain.blur);
  EXPECT_TRUE(plain.keepOnTopButton);
  EXPECT_FALSE(plain.rollUpButton);

  settings.tintFollowsSystem = true;
  EXPECT_EQ(ResolveFrameLook(settings, true, 0xABCDEF, nullptr).tintColor, 0xABCDEFu);

  const ProgramLook rule = Rule("a.exe", false, [](ProgramLook& l) {
    l.tintColor = 0x0000FF;
    l.blur = false;
    l.extraButtons = true;
  });
  // The rule's extraButtons turns on both extra buttons. Tint strength, which the rule leaves
  // unset, stays at the settings' 30.
  const FrameLook ruled = ResolveFrameLook(settings, true, 0xABCDEF, &rule);
  EXPECT_EQ(ruled.tintColor, 0x0000FFu);
  EXPECT_EQ(ruled.tintStrength, 30);
  EXPECT_FALSE(ruled.blur);
  EXPECT_TRUE(ruled.keepOnTopButton);
  EXPECT_TRUE(ruled.rollUpButton);

  const ProgramLook noButtons = Rule("b.exe", false, [](ProgramLook& l) { l.extraButtons = false; });
  // extraButtons false turns off even a button the general settings turn on.
  EXPECT_FALSE(ResolveFrameLook(settings, true, 0, &noButtons).keepOnTopButton);
}

}  // namespace
}  // namespace clarivex
