// Which package suits which Windows. The 64-bit package decorates 64-bit
// and 32-bit programs (its i686 helper binds the 32-bit hook library); the
// x86 package runs on 32-bit Windows, XP included. On 64-bit Windows the
// x86 programs would leave every 64-bit program undecorated, and the x64
// ones cannot run on 32-bit Windows at all. The installers make the same
// choice (installer/clarivex.nsi); the programs use this.
#pragma once

namespace clarivex {

enum class WindowsPackage { X86, X64 };

constexpr WindowsPackage PackageFor(bool windowsIs64Bit) {
  return windowsIs64Bit ? WindowsPackage::X64 : WindowsPackage::X86;
}

// The message for a program of the package `running` started on a Windows
// that takes the other one, or null when it is the right one.
constexpr const char* WrongPackageMessage(WindowsPackage running, bool windowsIs64Bit) {
  if (PackageFor(windowsIs64Bit) == running) return nullptr;
  return windowsIs64Bit
             ? "This is the 32-bit Clarivex (the x86 package). On 64-bit Windows it would leave every 64-bit "
               "program undecorated: install the 64-bit package, Clarivex-<version>-setup.exe (without \"x86\" in "
               "its name), which decorates 64-bit and 32-bit programs."
             : "This is the 64-bit Clarivex. On 32-bit Windows take the x86 package, "
               "Clarivex-<version>-x86-setup.exe.";
}

}  // namespace clarivex
