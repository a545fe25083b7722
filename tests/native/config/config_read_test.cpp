/*
 * Checks the settings-file reader. ReadConfigOverrides turns a stream into optional per-key
 * values, ParseDecimalPrefix reads integers as atoi does but clamps to the int range, and
 * SaneTitlebarFontSize and ConfigSwitchOn judge what was read. ReadConfigEntries and
 * ReadConfigFile hand raw entries to a visitor. The case table fixes the line rules: # starts a
 * comment only in the first column, keys are case-sensitive and need = right after them, a value
 * ends at ; or =, and a line of 256 or more characters, or the read limit, ends the reading.
 */
#include <cctype>
#include <climits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/config_file.h"

namespace clarivex {

// Lets EXPECT_EQ compare whole results: an absent optional equals only another absent one.
bool operator==(const ConfigOverrides& a, const ConfigOverrides& b) {
  return a.blurEnabled == b.blurEnabled && a.lightingEnabled == b.lightingEnabled &&
         a.lightingNumber == b.lightingNumber && a.titlebarFontName == b.titlebarFontName &&
         a.titlebarFontSize == b.titlebarFontSize;
}

template <typename T>
void PrintField(std::ostream& os, const char* name, const std::optional<T>& value) {
  os << name << "=";
  if (value) {
    os << "[" << *value << "]";
  } else {
    os << "absent";
  }
  os << " ";
}

// Found by gtest through argument lookup, so a failed comparison shows each field as [value] or
// absent.
void PrintTo(const ConfigOverrides& o, std::ostream* os) {
  PrintField(*os, "blur", o.blurEnabled);
  PrintField(*os, "lighting", o.lightingEnabled);
  PrintField(*os, "num", o.lightingNumber);
  PrintField(*os, "font", o.titlebarFontName);
  PrintField(*os, "size", o.titlebarFontSize);
}

namespace {

using namespace std::string_literals;

// Each helper sets one key and leaves the rest absent, as a file giving only that key would.
ConfigOverrides Blur(int value) {
  ConfigOverrides o;
  o.blurEnabled = value;
  return o;
}
ConfigOverrides Number(int value) {
  ConfigOverrides o;
  o.lightingNumber = value;
  return o;
}
ConfigOverrides FontName(std::string value) {
  ConfigOverrides o;
  o.titlebarFontName = std::move(value);
  return o;
}
ConfigOverrides FontSize(int value) {
  ConfigOverrides o;
  o.titlebarFontSize = value;
  return o;
}

ConfigOverrides All(int blur, int lighting, int number, std::string font, int size) {
  ConfigOverrides o;
  o.blurEnabled = blur;
  o.lightingEnabled = lighting;
  o.lightingNumber = number;
  o.titlebarFontName = std::move(font);
  o.titlebarFontSize = size;
  return o;
}

// Lengths just under, at and past the 256 characters at which a line ends the reading.
const std::string k255(255, 'x');
const std::string k256(256, 'x');
const std::string k300(300, 'x');

// Comment lines of 100 bytes each (CR LF included), `bytes` in all.
std::string Filler(std::size_t bytes) {
  // Only whole lines are added, so Filler(250) stops at two lines, 200 bytes.
  const std::string line = "#" + std::string(97, '-') + "\r\n";
  std::string text;
  while (text.size() + line.size() <= bytes) text += line;
  return text;
}
// Blank and comment lines that end `before` bytes short of the read limit.
std::string FillerUpTo(std::size_t before) {
  std::string text = Filler(kConfigReadLimit - before);
  // Newlines make up what Filler left short, so the text is exactly kConfigReadLimit - before
  // bytes. With before 17, the 17-byte "$lighting_num=1;\n" that follows ends right at the limit.
  text.insert(0, std::string(kConfigReadLimit - before - text.size(), '\n'));
  return text;
}

struct ReadCase {
  const char* what;
  std::string text;
  ConfigOverrides expected;
};

// In the cut case, the 17-byte first entry plus limit - 32 bytes of filler make the 18-byte
// "$lighting_num=15;\n" end 3 bytes past the limit. So the earlier 0 stands.
const ReadCase kReadCases[] = {
    {"empty file", "", {}},
    {"only comments", "# one\r\n#two\r\n#$blur_enabled=1;\r\n", {}},
    {"all five keys, CR LF",
     "$blur_enabled=1;\r\n$lighting_enabled=0;\r\n$lighting_num=1;\r\n$titlebar_font_name=Verdana;\r\n"
     "$titlebar_font_size=9;\r\n",
     All(1, 0, 1, "Verdana", 9)},
    {"all five keys, LF",
     "$blur_enabled=0\n$lighting_enabled=1;\n$lighting_num=0;\n$titlebar_font_name=Arial;\n$titlebar_font_size=14;\n",
     All(0, 1, 0, "Arial", 14)},
    {"last line without a line break", "#\r\n$lighting_num=1;", Number(1)},
    {"blur value 2 is read as 2", "$blur_enabled=2;", Blur(2)},
    {"value 1 followed by a letter reads 1", "$blur_enabled=1x;", Blur(1)},
    {"value true reads 0", "$blur_enabled=true;", Blur(0)},
    {"nothing between = and ; keeps the earlier value", "$blur_enabled=1;\n$blur_enabled=;\n", Blur(1)},
    {"lighting number -1", "$lighting_num=-1;", Number(-1)},
    {"blanks in a font name are kept", "$titlebar_font_name= Lucida  Console ;", FontName(" Lucida  Console ")},
    {"a value ends at = as well as at ;", "$lighting_num=1=5;", Number(1)},
    {"size with a unit", "$titlebar_font_size=10pt;", FontSize(10)},
    {"blank before the key", " $blur_enabled=1;", {}},
    {"blank after the key", "$blur_enabled =1;", {}},
    {"keys are case-sensitive", "$BLUR_ENABLED=1;", {}},
    {"unknown key", "$blur=1;\n", {}},
    {"# not in the first column is no comment", "$titlebar_font_name=#Bold;", FontName("#Bold")},
    {"a later key wins", "$lighting_num=1;\n$lighting_num=0;\n", Number(0)},
    {"leading = before the key are skipped", "==$lighting_num=1;", Number(1)},
    {"leading = and ; before the value are skipped", "$lighting_num=;=1;", Number(1)},
    {"a line without = is skipped", "$lighting_num\n$blur_enabled=1;", Blur(1)},
    {"a line of only = is skipped", "===\n$blur_enabled=1;", Blur(1)},
    {"empty lines are skipped", "\n\r\n\n$blur_enabled=1;\n\n", Blur(1)},
    {"line ends at a NUL byte", "$blur_enabled\0=1;\n$lighting_num=1;"s, Number(1)},
    {"255 characters still make a line", k255 + "\n$lighting_num=1;", Number(1)},
    {"255 characters with CR LF still make a line", k255 + "\r\n$lighting_num=1;", Number(1)},
    {"256 characters end the reading", "$blur_enabled=0;\n" + k256 + "\n$lighting_num=1;", Blur(0)},
    {"300 characters in the middle end the reading",
     "$blur_enabled=0;\r\n" + k300 + "\r\n$blur_enabled=1;\r\n$lighting_num=1;\r\n", Blur(0)},
    {"an over-long comment ends the reading too", "#" + k300 + "\n$lighting_num=1;", {}},
    {"an over-long last line without a break is not used", "$lighting_num=1;\n$lighting_num=0;" + k300,
     Number(1)},
    {"an entry that ends at the read limit applies", FillerUpTo(17) + "$lighting_num=1;\n", Number(1)},
    {"a last line without a break that ends at the read limit applies", FillerUpTo(16) + "$lighting_num=1;",
     Number(1)},
    {"an entry that the read limit cuts is not used",
     "$lighting_num=0;\n" + FillerUpTo(17 + 15) + "$lighting_num=15;\n", Number(0)},
    {"entries after the read limit are not read",
     "$blur_enabled=1;\n" + FillerUpTo(0) + "$blur_enabled=0;\n$lighting_num=1;\n", Blur(1)},
};

// Shows the case's description in failure output instead of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadRules : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRules, GiveTheExpectedEntries) {
  std::istringstream in(GetParam().text);
  EXPECT_EQ(ReadConfigOverrides(in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadRules, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& param) {
                           // gtest names allow only letters, digits and _, so every other
                           // character of the description becomes _.
                           std::string name;
                           for (const char* p = param.param.what; *p != '\0'; ++p) {
                             // The cast keeps std::isalnum defined for bytes above 127.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

struct IntegerCase {
  const char* text;
  int expected;
};

// One past each int bound, and far past it, clamps to the bound instead of wrapping. Leading
// blanks and a sign are taken, but a blank between sign and digits gives 0.
const IntegerCase kIntegerCases[] = {
    {"", 0},           {"abc", 0},       {"12", 12},      {"  -12x", -12},
    {"+7", 7},         {"\t3", 3},       {"- 5", 0},      {"007", 7},
    {"2147483647", INT_MAX},             {"2147483648", INT_MAX},
    {"-2147483648", INT_MIN},            {"-99999999999999999999", INT_MIN},
};

TEST(DecimalPrefix, ReadsLikeAtoiAndSaturates) {
  for (const IntegerCase& c : kIntegerCases) {
    EXPECT_EQ(ParseDecimalPrefix(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

struct FontSizeCase {
  const char* value;
  int points;
};

// What the caption font size of a file's entry comes to; sizes that would
// leave the title unreadable give the default of 12 points.
const FontSizeCase kFontSizeCases[] = {
    {"-50", 12},    {"100000", 12}, {"0", 12},  {"", 12},  {"5", 12},         {"6", 6},
    {"12", 12},     {"18", 18},     {"19", 12}, {"9pt", 9}, {"99999999999", 12}, {"-2147483648", 12},
};

TEST(TitlebarFontSize, KeepsReadableSizesAndGivesTheDefaultForOthers) {
  for (const FontSizeCase& c : kFontSizeCases) {
    // The text goes through ParseDecimalPrefix first, so "9pt" becomes 9 and "99999999999"
    // saturates to INT_MAX before it is judged. Of these cases, sizes 6 to 18 are kept.
    EXPECT_EQ(SaneTitlebarFontSize(ParseDecimalPrefix(c.value)), c.points) << "value \"" << c.value << "\"";
  }
}

TEST(SwitchValues, OnlyOneSwitchesOn) {
  EXPECT_TRUE(ConfigSwitchOn(1));
  EXPECT_FALSE(ConfigSwitchOn(0));
  EXPECT_FALSE(ConfigSwitchOn(2));
  EXPECT_FALSE(ConfigSwitchOn(-1));
}

TEST(ReadEntries, VisitsInFileOrderWithRawValues) {
  std::istringstream in("$titlebar_font_size=10pt;\n$lighting_num=1;\n$titlebar_font_size=8;\n");
  std::string seen;
  // The visitor sees every entry in file order, repeated keys included, with the raw value text
  // that ends before the ;.
  ReadConfigEntries(in, [&](ConfigKey key, std::string_view value) {
    seen.append(ConfigKeyName(key)).append("=").append(value).append("|");
  });
  EXPECT_EQ(seen, "$titlebar_font_size=10pt|$lighting_num=1|$titlebar_font_size=8|");
}

TEST(ReadFile, MissingFileVisitsNothing) {
  bool visited = false;
  // A file that cannot be opened makes ReadConfigFile return false without calling the visitor,
  // and the overrides read from it stay all absent.
  EXPECT_FALSE(ReadConfigFile("/nonexistent-folder/clarivex_config", [&](ConfigKey, std::string_view) {
    visited = true;
  }));
  EXPECT_FALSE(visited);
  EXPECT_EQ(ReadConfigFileOverrides("/nonexistent-folder/clarivex_config"), ConfigOverrides{});
}

}  // namespace
}  // namespace clarivex
