/*
 * Asks the system for an error code's text in a fixed buffer and trims it for messages.
 */
#include "common/windows_error.h"

#include <windows.h>

namespace clarivex {

std::string WindowsErrorText(unsigned long error) {
  char text[512] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, sizeof text, nullptr);
  std::string message(text, length);
  // Strips the trailing line break and spaces; when FormatMessageA returns 0, the text stays empty
  // and the number is named instead.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
    message.pop_back();
  }
  if (message.empty()) message = "error " + std::to_string(error);
  return message;
}

}  // namespace clarivex
