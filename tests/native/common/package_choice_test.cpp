/*
 * Checks the choice of setup package: PackageFor gives x64 for 64-bit Windows and x86 otherwise,
 * and WrongPackageMessage gives null when the running package fits the Windows, else a message
 * naming the setup file that does.
 */
#include "common/package_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex {
namespace {

struct ChoiceCase {
  const char* what;
  WindowsPackage running;
  bool windowsIs64Bit;
  const char* namedPackage;  // null: the right package runs
};

const ChoiceCase kChoices[] = {
    {"x86 on 32-bit Windows", WindowsPackage::X86, false, nullptr},
    {"x64 on 64-bit Windows", WindowsPackage::X64, true, nullptr},
    {"x86 on 64-bit Windows", WindowsPackage::X86, true, "Clarivex-<version>-setup.exe"},
    {"x64 on 32-bit Windows", WindowsPackage::X64, false, "Clarivex-<version>-x86-setup.exe"},
};

TEST(PackageChoice, EachWindowsGetsItsPackageAndAWrongOneNamesIt) {
  for (const auto& c : kChoices) {
    EXPECT_EQ(PackageFor(c.windowsIs64Bit), c.windowsIs64Bit ? WindowsPackage::X64 : WindowsPackage::X86) << c.what;
    const char* message = WrongPackageMessage(c.running, c.windowsIs64Bit);
    if (!c.namedPackage) {
      EXPECT_EQ(message, nullptr) << c.what;
    } else {
      ASSERT_NE(message, nullptr) << c.what;
      // Only a substring is checked, so the wording around the file name is free. The ASSERT above
      // ends the test before a null message could reach std::string.
      EXPECT_NE(std::string(message).find(c.namedPackage), std::string::npos) << c.what << ": " << message;
    }
  }
}

}  // namespace
}  // namespace clarivex
