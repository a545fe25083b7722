// The data folders of the running program (data_folders.h), with the
// folders asked of the system. Every program that reads or writes the
// settings or the skin bitmaps goes through here, so they all agree.
#pragma once

#include <string>

#include "common/data_folders.h"

namespace clarivex {

// Resolved once per process, from the executable's own folder: the working
// folder plays no part.
const DataFolders& ProgramDataFolders();

// The settings file to read now (SettingsFileToRead over the file system).
std::string SettingsFileToReadNow();

// Creates `folder` and any missing parents; true when it exists afterwards.
bool EnsureFolder(const std::string& folder);

// Makes the settings file ready for a change in place (an entry appended):
// its folder exists, and a user without a file of their own starts from a
// copy of the shipped defaults, which the change would otherwise drop.
// False with `reason` when either fails.
bool PrepareSettingsFileForUpdate(std::string& reason);

}  // namespace clarivex
