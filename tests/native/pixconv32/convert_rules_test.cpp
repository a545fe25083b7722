// Which directory entries are converted, what they are called afterwards and
// how "pixconv32_config" is read.
#include <gtest/gtest.h>

#include "pixconv32/core/convert_rules.h"

namespace {

// The cases show is_png_name checking only the last four characters, in any case, against ".png":
// the bare ".png" passes, while "x.png.bak", "apng", "png" and the empty name fail.
TEST(ConvertRules, PngNamesInAnyCase) {
  const struct {
    const char* name;
    bool png;
  } cases[] = {
      {"GlassForm.png", true}, {"a.PNG", true}, {"b.Png", true}, {".png", true},
      {"x.png.bak", false},    {"x.pn", false}, {"png", false},  {"", false},
      {"readme.txt", false},   {"apng", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_png_name(c.name), c.png) << c.name;
}

// Whatever the case of the last four characters, they are dropped and ".BMP" is appended; any
// folder part before them passes through unchanged.
TEST(ConvertRules, OutputNameReplacesTheLastFourCharacters) {
  EXPECT_EQ(bmp_name_for("GlassForm.png"), "GlassForm.BMP");
  EXPECT_EQ(bmp_name_for("C:\\Skins\\a.PnG"), "C:\\Skins\\a.BMP");
  EXPECT_EQ(bmp_name_for(".png"), ".BMP");
}

// With the flag set, folder and name are joined by one backslash, and none is added when the
// folder already ends in one; with the flag clear, the bare name comes back.
TEST(ConvertRules, SourceNames) {
  EXPECT_EQ(source_name_for("C:\\Skins", "a.png", true), "C:\\Skins\\a.png");
  EXPECT_EQ(source_name_for("C:\\", "a.png", true), "C:\\a.png");
  EXPECT_EQ(source_name_for("C:\\Skins", "a.png", false), "a.png");
}

TEST(ConvertRules, ConfigLines) {
  const std::string line511(511, 's');
  const std::string line512(512, 's');
  const struct {
    const char* what;
    std::string text;
    std::string source;
    std::string output;
  } cases[] = {
      {"CR LF", "skin\r\nRuntimeCache\\BmpGenerate\r\n", "skin", "RuntimeCache\\BmpGenerate"},
      {"LF", "skin\nout\\\nignored\n", "skin", "out\\"},
      {"no final newline", "C:\\Skins\r\nout", "C:\\Skins", "out"},
      {"one line", "skin\r\n", "skin", ""},
      {"empty file", "", "", ""},
      {"511 characters count whole", line511 + "\r\nout\r\n", line511, "out"},
      {"a longer first line leaves line 2 empty", line512 + "\r\nout\r\n", line511, ""},
      {"a longer second line is cut", "skin\n" + line512 + "\n", "skin", line511},
  };
  for (const auto& c : cases) {
    const ConverterConfig config = parse_converter_config(c.text);
    EXPECT_EQ(config.sourceDir, c.source) << c.what;
    EXPECT_EQ(config.outputDir, c.output) << c.what;
  }
}

}  // namespace
