#include "common/exclusions.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex {
namespace {

struct ExclusionCase {
  const char* name;
  const char* modulePath;
  const char* className;
  bool excluded;
};

class ExclusionTest : public ::testing::TestWithParam<ExclusionCase> {};

TEST_P(ExclusionTest, MatchesTheProgramFileOrTheClass) {
  Exclusions exclusions;
  exclusions.programs = {"notepad.exe", "My Tool.EXE"};
  exclusions.classes = {"ConsoleWindowClass"};
  const ExclusionCase& c = GetParam();
  EXPECT_EQ(IsExcluded(exclusions, c.modulePath, c.className), c.excluded);
}

const ExclusionCase kExclusionCases[] = {
    {"ProgramInAnyFolder", "C:\\Windows\\system32\\notepad.exe", "Notepad", true},
    {"ProgramCaseIgnored", "C:\\WINDOWS\\NOTEPAD.EXE", "Notepad", true},
    {"ProgramWithBlanks", "D:\\Tools\\my tool.exe", "ToolMain", true},
    {"UnixSeparators", "/usr/lib/wine/notepad.exe", "", true},
    {"BareFileName", "notepad.exe", "", true},
    {"SimilarNameIsNotTheProgram", "C:\\Apps\\notepad.exe.bak", "X", false},
    {"FolderNamedLikeTheProgram", "C:\\notepad.exe\\other.exe", "X", false},
    {"ClassCaseIgnored", "C:\\Apps\\shell.exe", "consolewindowclass", true},
    {"NeitherMatches", "C:\\Apps\\wordpad.exe", "WordPadClass", false},
    {"NothingKnown", "", "", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ExclusionTest, ::testing::ValuesIn(kExclusionCases),
                         [](const ::testing::TestParamInfo<ExclusionCase>& param) { return param.param.name; });

TEST(ExclusionNames, OnlyNamesThatTheSettingsFileCanHoldAreAdded) {
  std::vector<std::string> names;
  EXPECT_TRUE(AddExclusion(names, "notepad.exe"));
  EXPECT_FALSE(AddExclusion(names, "NOTEPAD.EXE")) << "added twice";
  for (const std::string& bad : {std::string(), std::string("a=b.exe"), std::string("a;b.exe"),
                                std::string("two\r\nlines"), std::string(" padded.exe"), std::string(300, 'x')}) {
    EXPECT_FALSE(AddExclusion(names, bad)) << '"' << bad << '"';
  }
  EXPECT_TRUE(AddExclusion(names, std::string(200, 'y')));
  EXPECT_EQ(names.size(), 2u);
}

}  // namespace
}  // namespace clarivex
