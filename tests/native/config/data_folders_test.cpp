// Where the settings and the skin bitmaps live, and which settings file an
// installed copy reads before the user has saved any.
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/config_file.h"
#include "common/data_folders.h"

namespace clarivex {
namespace {

// One set of facts and the paths ResolveDataFolders must derive from them. An empty
// defaultSettingsFile means no shipped defaults apply.
struct FolderCase {
  const char* what;
  DataFolderFacts facts;
  bool portable;
  const char* settingsFile;
  const char* defaultSettingsFile;
  const char* cacheFolder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }

// Three kinds of facts make the copy portable: a true second member, an empty roaming folder or an
// empty local folder. A portable copy keeps settings and bitmaps beside the programs, with no
// defaults file. Otherwise settings go under roaming\Clarivex, bitmaps under local\Clarivex, and
// the defaults file sits beside the programs.
const FolderCase kFolderCases[] = {
    {"a settings file beside the programs keeps everything there",
     {"C:\\Tools\\Clarivex\\", true, "C:\\Users\\ann\\AppData\\Roaming", "C:\\Users\\ann\\AppData\\Local"}, true,
     "C:\\Tools\\Clarivex\\clarivex_config", "", "C:\\Tools\\Clarivex\\"},
    {"installed: settings roam, bitmaps stay local, shipped defaults beside the programs",
     {"C:\\Program Files\\Clarivex\\", false, "C:\\Users\\ann\\AppData\\Roaming", "C:\\Users\\ann\\AppData\\Local"},
     false, "C:\\Users\\ann\\AppData\\Roaming\\Clarivex\\clarivex_config",
     "C:\\Program Files\\Clarivex\\clarivex_config.default", "C:\\Users\\ann\\AppData\\Local\\Clarivex\\"},
    {"folders given with their backslash are not doubled",
     {"C:\\Program Files\\Clarivex", false, "D:\\Roaming\\", "E:\\Local\\"}, false,
     "D:\\Roaming\\Clarivex\\clarivex_config", "C:\\Program Files\\Clarivex\\clarivex_config.default",
     "E:\\Local\\Clarivex\\"},
    {"no roaming folder: beside the programs",
     {"C:\\Clarivex\\", false, "", "C:\\Users\\ann\\AppData\\Local"}, true, "C:\\Clarivex\\clarivex_config", "",
     "C:\\Clarivex\\"},
    {"no local folder: beside the programs",
     {"C:\\Clarivex\\", false, "C:\\Users\\ann\\AppData\\Roaming", ""}, true, "C:\\Clarivex\\clarivex_config", "",
     "C:\\Clarivex\\"},
};

class DataFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderRule, PlacesSettingsAndBitmaps) {
  const FolderCase& c = GetParam();
  const DataFolders folders = ResolveDataFolders(c.facts);
  EXPECT_EQ(folders.portable, c.portable);
  EXPECT_EQ(folders.settingsFile, c.settingsFile);
  // Holds in each case: the settings folder ends in its separator, so adding the file name gives
  // the settings file.
  EXPECT_EQ(folders.settingsFolder + kConfigFileName, folders.settingsFile);
  EXPECT_EQ(folders.defaultSettingsFile, c.defaultSettingsFile);
  EXPECT_EQ(folders.cacheFolder, c.cacheFolder);
}

INSTANTIATE_TEST_SUITE_P(Facts, DataFolderRule, ::testing::ValuesIn(kFolderCases));

struct ReadCase {
  const char* what;
  bool portable;
  std::set<std::string> existing;
  const char* read;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

// Built from folders P, U and L. An installed copy reads the user's file, then the shipped
// defaults, and otherwise the missing user path, which yields built-in defaults. A portable copy
// reads only the file beside the programs.
const ReadCase kReadCases[] = {
    {"the user's own settings win over the shipped defaults", false, {"U\\Clarivex\\clarivex_config", "P\\clarivex_config.default"},
     "U\\Clarivex\\clarivex_config"},
    {"before the first save an installed copy reads the shipped defaults", false, {"P\\clarivex_config.default"},
     "P\\clarivex_config.default"},
    {"with neither, the (missing) settings file: built-in defaults", false, {}, "U\\Clarivex\\clarivex_config"},
    {"portable: the file beside the programs, even with defaults there", true,
     {"P\\clarivex_config", "P\\clarivex_config.default"}, "P\\clarivex_config"},
};

class SettingsFileChoice : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFileChoice, ReadsTheRightFile) {
  const ReadCase& c = GetParam();
  const DataFolders folders = ResolveDataFolders({"P", c.portable, "U", "L"});
  // The existence check answers from the case's set, so no file is touched.
  EXPECT_EQ(SettingsFileToRead(folders, [&](const std::string& path) { return c.existing.count(path) > 0; }), c.read);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileChoice, ::testing::ValuesIn(kReadCases));

// The defaults an installed copy ships are a file as the settings editor
// writes it: read back and written again, it comes out byte for byte, so
// the first save of a user who changed nothing keeps what the program showed.
TEST(ShippedDefaults, AreExactlyWhatTheEditorWritesForThem) {
  // Binary mode keeps CR LF pairs, so the comparison with FormatConfig sees the bytes as stored.
  std::ifstream in(CLARIVEX_SHIPPED_SETTINGS, std::ios::binary);
  ASSERT_TRUE(in.is_open());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::istringstream stream(text);
  const ConfigOverrides read = ReadConfigOverrides(stream);
  // All five keys must be present, since each is dereferenced below; the ASSERT stops the test
  // before an absent one is read.
  ASSERT_TRUE(read.blurEnabled && read.lightingEnabled && read.lightingNumber && read.titlebarFontName &&
              read.titlebarFontSize);
  ConfigSettings settings;
  // Values pass through ConfigSwitchOn and SaneTitlebarFontSize, so a shipped value they would
  // change, such as blur 2 or size 19, makes the output differ from the file.
  settings.blurEnabled = ConfigSwitchOn(*read.blurEnabled);
  settings.lightingEnabled = ConfigSwitchOn(*read.lightingEnabled);
  settings.lightingNumber = *read.lightingNumber;
  settings.titlebarFontName = *read.titlebarFontName;
  settings.titlebarFontSize = SaneTitlebarFontSize(*read.titlebarFontSize);
  EXPECT_EQ(FormatConfig(settings), text);
  // A lighting style that exists: the defaults must not start with a warning.
  EXPECT_TRUE(*read.lightingNumber == 0 || *read.lightingNumber == 1);
}

TEST(DataFolders, FoldersGetOneTrailingBackslash) {
  const struct {
    const char* folder;
    const char* expected;
  } cases[] = {{"RuntimeCache\\BmpGenerate", "RuntimeCache\\BmpGenerate\\"},
               {"RuntimeCache\\BmpGenerate\\", "RuntimeCache\\BmpGenerate\\"},
               {"C:/Users/ann/", "C:/Users/ann/"},
               {"", ""}};
  // A backslash is added only when the folder doesn't already end in a separator, and a forward
  // slash counts as one. An empty folder stays empty.
  for (const auto& c : cases) EXPECT_EQ(WithTrailingBackslash(c.folder), c.expected) << c.folder;
}

}  // namespace
}  // namespace clarivex
