// "Start Clarivex with Windows": the per-user Run value of the registry. The
// installer, the settings editor and the main program switch the same value.
#pragma once

#include <string>

namespace clarivex {

constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunValueName[] = "Clarivex";

// The command line that starts clarivex.exe of this folder (the folder ends
// with a backslash).
std::string AutostartCommand(const std::string& programFolder);

// Whether the value exists (whatever program folder it names).
bool AutostartEnabled();
// Writes the value for clarivex.exe in programFolder, or deletes it; false
// when the registry refused.
bool SetAutostart(bool enabled, const std::string& programFolder);

}  // namespace clarivex
