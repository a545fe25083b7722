/*
 * Quotes the path, appends any arguments, and starts the process hidden or with inherited handles
 * as asked. The result owns the process handle and keeps the process and thread ids. The thread
 * handle is closed at once.
 */
#include "shell/start_program.h"

#include <vector>

#include "common/program_folder.h"

namespace clarivex {

StartedProgram StartProgram(const std::string& path, const std::string& arguments, ProgramStart how) {
  // The quotes keep a path with spaces as one argument.
  std::string commandLine = "\"" + path + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // CreateProcess may write into the command line.
  std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
  mutableLine.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (how.hidden) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), mutableLine.data(), nullptr, nullptr, how.inheritHandles ? TRUE : FALSE, 0,
                      nullptr, nullptr, &startup, &process))
    return {};
  CloseHandle(process.hThread);
  StartedProgram started;
  started.process.reset(process.hProcess);
  started.id = process.dwProcessId;
  started.threadId = process.dwThreadId;
  return started;
}

StartedProgram StartOwnProgram(const std::string& exeName, const std::string& arguments, ProgramStart how) {
  return StartProgram(ProgramFolder() + exeName, arguments, how);
}

}  // namespace clarivex
