/*
 * Each object makes its own empty folder under the temporary path, copies pixconv32.exe into it
 * and deletes the whole folder when destroyed. The folder name joins the process id and a
 * per-process counter, so two objects in one run, or two test processes at once, never share a
 * folder. operator/ turns a relative name into a full path, and every writer and reader below goes
 * through it.
 */
#include "program_folder_copy.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "wine_test_support.h"

ProgramFolder::ProgramFolder() {
  // Shared by all objects in this process; the first object gets suffix 1, so process 1234 yields
  // "pixconv test 1234-1", then "-2".
  static int counter = 0;
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  path_ = std::string(temp) + "pixconv test " + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++counter);
  // Clears anything left under the same name by an earlier process that had the same id.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::filesystem::copy_file(clarivex::testing::ProgramPath("pixconv32.exe"), Exe());
}

ProgramFolder::~ProgramFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ProgramFolder::operator/(const std::string& relative) const {
  return std::filesystem::path(path_ + "\\" + relative);
}

void ProgramFolder::WriteText(const std::string& relative, const std::string& text) const {
  std::ofstream out(*this / relative, std::ios::binary);
  out << text;
  // Checked after writing, so a failed open or a failed write both throw.
  if (!out) throw std::runtime_error("cannot write " + relative);
}

void ProgramFolder::WritePng(const std::string& relative, const PngPicture& picture) const {
  write_png(*this / relative, picture);
}

void ProgramFolder::MakeFolder(const std::string& relative) const {
  std::filesystem::create_directories(*this / relative);
}

std::vector<std::string> ProgramFolder::Names(const std::string& relative) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(*this / relative)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::string CommandLine(const ProgramFolder& folder, const std::string& arguments) {
  // Quoted because the folder name contains a blank.
  return "\"" + folder.Exe() + "\"" + (arguments.empty() ? "" : " " + arguments);
}
