// The installer and uninstaller as a user's machine runs them: silently, in
// a fresh prefix, and with Clarivex decorating a window in between. The
// setup program's path is the test's first argument.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "clarivex_session.h"
#include "common/protocol.h"
#include "forms/find_search.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

std::string g_setupPath;

constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Clarivex";
constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kRunValue[] = "Clarivex";

const char* const kProgramFiles[] = {"clarivex.exe", "ClarivexWM.dll", "pixconv32.exe", "ClarivexConfig.exe",
                                     "clvxwelcome.exe", "ClarivexWM32.dll", "clvxhook32.exe",
                                     "uninstall.exe", "Skin\\GlassForm.png",
                                     "Skin\\Lighting_0.png"};
// The settings an installed copy ships: the defaults a user starts from and
// the converter's two lines. A "clarivex_config" would make the folder
// portable, with settings a normal user cannot save.
const char* const kSettingsFiles[] = {"clarivex_config.default", "pixconv32_config"};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string KnownFolder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
  return std::string(path) + "\\";
}

std::optional<std::string> RegistryString(HKEY root, const char* key, const char* value) {
  char data[1024] = {};
  DWORD size = sizeof data;
  if (RegGetValueA(root, key, value, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) return std::nullopt;
  return std::string(data);
}

// Gone, or scheduled for removal at the next restart: Windows refuses to
// delete a library that a running program has loaded.
bool GoneOrRemovedAtRestart(const std::string& path) {
  if (!Exists(path)) return true;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Session Manager", 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return false;
  std::vector<char> pending(65536);
  DWORD size = static_cast<DWORD>(pending.size());
  const bool read = RegQueryValueExA(key, "PendingFileRenameOperations", nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(pending.data()), &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  if (!read) return false;
  // REG_MULTI_SZ of pairs "\\??\\source", "" (an empty target: delete).
  const std::string wanted = "\\??\\" + path;
  for (const char* p = pending.data(); p < pending.data() + size; p += std::strlen(p) + 1) {
    if (_stricmp(p, wanted.c_str()) == 0) return true;
  }
  return false;
}

// Runs a program to its end and gives its exit code.
std::optional<DWORD> RunToEnd(const std::string& commandLine, DWORD timeoutMs = 60000) {
  ChildProcess process(commandLine);
  if (!process.Started()) return std::nullopt;
  return process.WaitForExit(timeoutMs);
}

// The uninstaller copies itself away and returns at once; it is done when
// the program folder's uninstall.exe is gone.
bool Uninstall(const std::string& folder, const std::string& options) {
  if (RunToEnd("\"" + folder + "uninstall.exe\" /S " + options) != DWORD{0}) return false;
  return testing::PumpUntil([&] { return !Exists(folder + "uninstall.exe"); }, 30000);
}

// What a folder holds, one level deep, for a failure message.
std::string FolderContents(const std::string& folder) {
  std::string names;
  WIN32_FIND_DATAA found;
  forms::FindSearch search(folder + "*", found);
  if (!search.Found()) return "(nothing to list)";
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    names += " " + name + ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "\\" : "");
  } while (search.Next(found));
  return names.empty() ? "(empty)" : names;
}

std::string FileText(const std::string& path) {
  std::string text;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

// The installed settings editor, opened and saved without a change.
bool SaveWithTheInstalledEditor(const std::string& folder, const std::string& savedFile) {
  ChildProcess editor("\"" + folder + "ClarivexConfig.exe\"");
  const HWND form = testing::WaitForTopLevel("TForm1", "Clarivex Setting", editor.Id(), 30000);
  const HWND save = form ? testing::FindChild(form, "Button", "&Save") : nullptr;
  if (!save) return false;
  PostMessageA(save, BM_CLICK, 0, 0);
  const bool saved = testing::PumpUntil([&] { return Exists(savedFile); }, 10000);
  PostMessageA(form, WM_CLOSE, 0, 0);
  return editor.WaitForExit(10000).has_value() && saved;
}

std::unique_ptr<ChildProcess> StartPuppet(const std::string& title) {
  return std::make_unique<ChildProcess>("\"" + testing::ProgramPath("puppet.exe") + "\" --title " + title +
                                        " --rect 200 200 360 240");
}

TEST(Installer, SilentInstallDecoratesAndSilentUninstallRemovesWhatItInstalled) {
  ASSERT_FALSE(g_setupPath.empty()) << "the setup program's path is the first argument";
  ASSERT_EQ(RunToEnd("\"" + g_setupPath + "\" /S /AUTOSTART"), DWORD{0});

  // Elevated (as Wine always is): for all users, into Program Files.
  const std::string folder = KnownFolder(CSIDL_PROGRAM_FILES) + "Clarivex\\";
  for (const char* file : kProgramFiles) EXPECT_TRUE(Exists(folder + file)) << file;
  for (const char* file : kSettingsFiles) EXPECT_TRUE(Exists(folder + file)) << file;
  EXPECT_FALSE(Exists(folder + "clarivex_config")) << "the installed folder is a portable one";
  const std::string shortcut = KnownFolder(CSIDL_COMMON_PROGRAMS) + "Clarivex.lnk";
  EXPECT_TRUE(Exists(shortcut));
  EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Clarivex");
  EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation").value_or("") + "\\", folder);
  EXPECT_EQ(RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "QuietUninstallString"),
            "\"" + folder + "uninstall.exe\" /S");
  EXPECT_EQ(RegistryString(HKEY_CURRENT_USER, kRunKey, kRunValue), "\"" + folder + "clarivex.exe\"");

  // The first program with a window in a new prefix waits for Wine to set
  // up fonts and the like: let a throwaway window take that wait.
  {
    auto warmUp = StartPuppet("WarmUp");
    testing::WaitForTopLevel("PuppetWindow", "WarmUp", warmUp->Id(), 30000);
  }

  // The user's settings go to their own folder; before the first save the
  // editor showed the shipped defaults, so an unchanged save writes them.
  const std::string userSettings = KnownFolder(CSIDL_APPDATA) + "Clarivex\\clarivex_config";
  ASSERT_TRUE(SaveWithTheInstalledEditor(folder, userSettings)) << "nothing saved to " << userSettings;
  EXPECT_EQ(FileText(userSettings), FileText(folder + "clarivex_config.default"));
  EXPECT_FALSE(Exists(folder + "clarivex_config"));

  // Started from the installed folder, Clarivex decorates another program,
  // with the skin bitmaps made in the user's local folder.
  auto session = std::make_unique<ClarivexSession>(folder);
  ASSERT_TRUE(session->Started());
  auto puppet = StartPuppet("Installed");
  HWND target = testing::WaitForTopLevel("PuppetWindow", "Installed", puppet->Id(), 5000);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::WindowRegionBox(target).has_value(); }, 10000))
      << "the installed Clarivex never clipped the target's caption";
  const std::string userBitmaps = KnownFolder(CSIDL_LOCAL_APPDATA) + "Clarivex\\RuntimeCache\\BmpGenerate\\";
  EXPECT_TRUE(Exists(userBitmaps + "GlassForm.bmp"));
  EXPECT_FALSE(Exists(folder + "RuntimeCache"));

  // The uninstaller quits the running Clarivex first: the window gets its
  // caption back, the program ends.
  ASSERT_TRUE(Uninstall(folder, ""));
  EXPECT_TRUE(session->Process().WaitForExit(15000).has_value()) << "Clarivex still runs after the uninstall";
  EXPECT_FALSE(testing::WindowRegionBox(target).has_value()) << "the target kept its clipped region";
  for (const char* file : kProgramFiles) EXPECT_TRUE(GoneOrRemovedAtRestart(folder + file)) << file;
  EXPECT_FALSE(Exists(folder + "RuntimeCache"));
  EXPECT_FALSE(Exists(shortcut));
  EXPECT_FALSE(RegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName").has_value());
  EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, kRunKey, kRunValue).has_value());
  // The user's settings stay unless asked for.
  for (const char* file : kSettingsFiles) EXPECT_TRUE(Exists(folder + file)) << file;
  EXPECT_TRUE(Exists(userSettings));
  // The bitmaps are made again at every start: they go.
  EXPECT_FALSE(Exists(KnownFolder(CSIDL_LOCAL_APPDATA) + "Clarivex"));
  for (const char* file : kSettingsFiles) DeleteFileA((folder + file).c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST(Installer, ChosenFolderAndRemovingTheSettingsLeaveNothing) {
  ASSERT_FALSE(g_setupPath.empty());
  const std::string folder = "C:\\Clarivex Test Folder\\";
  // Without /AUTOSTART nothing starts with Windows.
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kRunKey, kRunValue);
  ASSERT_EQ(RunToEnd("\"" + g_setupPath + "\" /S /D=" + folder.substr(0, folder.size() - 1)), DWORD{0});
  EXPECT_TRUE(Exists(folder + "clarivex.exe"));
  EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, kRunKey, kRunValue).has_value());
  // A file of the user's in the chosen folder is not the installer's to remove.
  const std::string own = folder + "notes.txt";
  HANDLE f = CreateFileA(own.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  CloseHandle(f);

  // Settings the user saved in their own folder.
  const std::string userFolder = KnownFolder(CSIDL_APPDATA) + "Clarivex";
  CreateDirectoryA(userFolder.c_str(), nullptr);
  HANDLE saved = CreateFileA((userFolder + "\\clarivex_config").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                             nullptr);
  ASSERT_NE(saved, INVALID_HANDLE_VALUE);
  CloseHandle(saved);

  ASSERT_TRUE(Uninstall(folder, "/REMOVESETTINGS"));
  for (const char* file : kProgramFiles) EXPECT_FALSE(Exists(folder + file)) << file;
  for (const char* file : kSettingsFiles) EXPECT_FALSE(Exists(folder + file)) << file;
  EXPECT_FALSE(Exists(userFolder)) << "the user's settings stayed";
  EXPECT_TRUE(Exists(own));
  DeleteFileA(own.c_str());
  // The uninstaller runs on from a copy of itself after its own file is
  // gone: the folder empties a moment later, and the uninstaller's own
  // removal of it may come after the user's file went.
  DWORD lastError = 0;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        if (RemoveDirectoryA(folder.c_str()) || !Exists(folder)) return true;
        lastError = GetLastError();
        return false;
      },
      10000))
      << "the uninstaller left more than the user's own file: the folder holds" << FolderContents(folder)
      << " (RemoveDirectory error " << lastError << ")";
}

}  // namespace
}  // namespace clarivex

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) clarivex::g_setupPath = argv[1];
  return RUN_ALL_TESTS();
}
