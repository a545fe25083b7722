// The two operating-system steps of AtomicFile, one implementation per
// platform.
#pragma once

#include <cstdio>
#include <string>

// Creates and opens (binary, for writing) a new uniquely named file in the
// folder of path; its name goes to tempPath. Null and a reason on failure.
std::FILE* create_temp_file_beside(const std::string& path, std::string& tempPath,
                                   std::string& error);

// Moves from over to, replacing an existing file.
bool replace_file(const std::string& from, const std::string& to, std::string& error);

// The reason of the last failed system or run-time library call.
std::string last_system_error();
