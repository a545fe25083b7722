// The system's own words for a Windows error code, for messages to the user.
#pragma once

#include <string>

namespace clarivex {

// The message without its trailing line break; "error N" when the system
// has none.
std::string WindowsErrorText(unsigned long error);

}  // namespace clarivex
