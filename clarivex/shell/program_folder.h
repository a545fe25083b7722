#pragma once

#include <string>

namespace clarivex {

// The folder of the running executable, with a trailing backslash. Programs
// we start are taken from here by full path, never found by search.
std::string ProgramFolder();

}  // namespace clarivex
