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

struct OfferCase {
  const char* name;
  const char* modulePath;
  const char* className;
  bool offered;
};

class ExclusionOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ExclusionOfferTest, NeverTheShellNorOurOwnPrograms) {
  const OfferCase& c = GetParam();
  EXPECT_EQ(MayOfferExclusion(c.modulePath, c.className), c.offered);
}

const OfferCase kOfferCases[] = {
    {"AnApplication", "C:\\Windows\\system32\\notepad.exe", "Notepad", true},
    {"AnApplicationFromAUnixFolder", "Z:\\home\\user\\puppet.exe", "PuppetWindow", true},
    {"NameThatOnlyContainsExplorer", "C:\\Apps\\explorer.exe.old", "Main", true},
    {"Taskbar", "C:\\Windows\\explorer.exe", "Shell_TrayWnd", false},
    {"SecondTaskbar", "C:\\Windows\\explorer.exe", "Shell_SecondaryTrayWnd", false},
    {"TrayOverflow", "C:\\Windows\\explorer.exe", "NotifyIconOverflowWindow", false},
    {"Desktop", "C:\\Windows\\explorer.exe", "Progman", false},
    {"DesktopBehindIcons", "C:\\Windows\\explorer.exe", "WorkerW", false},
    {"ExplorerInCapitals", "C:\\WINDOWS\\EXPLORER.EXE", "CabinetWClass", false},
    {"WineTrayWindow", "C:\\windows\\explorer.exe", "__winex11_standalone_tray", false},
    {"TaskbarOfAnotherShell", "C:\\Shells\\othershell.exe", "shell_traywnd", false},
    {"OurMainProgram", "C:\\Program Files\\Clarivex\\clarivex.exe", "TForm2", false},
    {"OurSettingsEditor", "C:\\Program Files\\Clarivex\\ClarivexConfig.exe", "TForm1", false},
    {"OurWelcomeNotice", "C:\\Program Files\\Clarivex\\clvxwelcome.exe", "TForm1", false},
    {"OurConverter", "C:\\Program Files\\Clarivex\\PIXCONV32.EXE", "TForm1", false},
    {"ProgramUnknown", "", "Notepad", false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ExclusionOfferTest, ::testing::ValuesIn(kOfferCases),
                         [](const ::testing::TestParamInfo<OfferCase>& param) { return param.param.name; });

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
