// Whole-file replacement for the settings file: a reader never finds it half
// written, and a failed save leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace clarivex {

// Writes `contents` to a new file in the folder of `path` and then moves it
// over `path`. Returns false with `reason` set, leaving `path` untouched and
// no new file behind, when any step fails.
bool ReplaceFileContents(const std::string& path, std::string_view contents, std::string& reason);

}  // namespace clarivex
