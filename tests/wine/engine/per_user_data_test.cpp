// An installed copy of Clarivex (no settings file beside its programs) keeps
// its settings in the user's roaming folder and the converter's bitmaps in
// the user's local folder, whatever folder it is started in.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "clarivex_session.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;
using testing::ClarivexSession;

std::string KnownFolder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
  return std::string(path) + "\\Clarivex\\";
}

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A folder under the temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) {
    path_ = fs::temp_directory_path() / (name + "-" + std::to_string(GetCurrentProcessId()));
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }
  std::string Folder() const { return path_.string() + "\\"; }

 private:
  fs::path path_;
};

class PerUserData : public ::testing::Test {
 protected:
  void SetUp() override {
    settingsFile_ = KnownFolder(CSIDL_APPDATA) + "clarivex_config";
    bitmapFolder_ = KnownFolder(CSIDL_LOCAL_APPDATA) + "RuntimeCache\\BmpGenerate\\";
    if (fs::exists(settingsFile_)) savedSettings_ = FileText(settingsFile_);
    std::error_code ignored;
    fs::remove(settingsFile_, ignored);
    // Bitmaps left by an earlier run must not pass for this run's.
    fs::remove_all(bitmapFolder_, ignored);

    // The program folder as the installer lays it out: no settings file.
    char installed[MAX_PATH] = {};
    GetFullPathNameA(testing::InstalledProgramFolder().c_str(), MAX_PATH, installed, nullptr);
    std::string from = installed;
    if (!from.empty() && from.back() == '\\') from.pop_back();
    std::error_code error;
    fs::copy(from, program_.Path(), fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message() << " copying " << from << " to " << program_.Path().string();
    fs::remove(program_.Path() / "clarivex_config", ignored);
    fs::remove_all(program_.Path() / "RuntimeCache", ignored);
  }

  void TearDown() override {
    session_.reset();
    std::error_code ignored;
    if (savedSettings_) {
      WriteText(settingsFile_, *savedSettings_);
    } else {
      fs::remove(settingsFile_, ignored);
    }
  }

  std::string settingsFile_;
  std::string bitmapFolder_;
  std::optional<std::string> savedSettings_;
  ScratchFolder program_{"clarivex-installed"};
  ScratchFolder elsewhere_{"clarivex-elsewhere"};
  std::unique_ptr<ClarivexSession> session_;
};

TEST_F(PerUserData, SettingsComeFromTheRoamingFolderAndBitmapsGoToTheLocalOne) {
  fs::create_directories(fs::path(settingsFile_).parent_path());
  WriteText(settingsFile_, "$blur_enabled=0;\r\n$lighting_enabled=0;\r\n$exclude_program=puppet.exe;\r\n");

  session_ = std::make_unique<ClarivexSession>(program_.Folder(), true, elsewhere_.Folder());
  ASSERT_TRUE(session_->Started()) << "Clarivex did not start from a folder without settings";

  // The converter, run by Clarivex, wrote the skin into the user's folder.
  EXPECT_TRUE(fs::exists(bitmapFolder_ + "GlassForm.bmp"));
  EXPECT_TRUE(fs::exists(bitmapFolder_ + "Lighting_0.bmp"));
  EXPECT_FALSE(fs::exists(program_.Path() / "RuntimeCache")) << "bitmaps were written beside the programs";
  EXPECT_FALSE(fs::exists(program_.Path() / "clarivex_config"));
  EXPECT_TRUE(fs::is_empty(elsewhere_.Path())) << "Clarivex wrote into its working folder";

  // The user's settings were read: their excluded application stays as it
  // is while other windows are decorated.
  HWND welcome = nullptr;
  EXPECT_TRUE(testing::PumpUntil(
      [&] {
        welcome = FindWindowA(nullptr, "Welcome");
        return welcome && testing::WindowRegionBox(welcome).has_value();
      },
      10000))
      << "the welcome notice was not decorated";
  ChildProcess puppet("\"" + testing::ProgramPath("puppet.exe") + "\" --title Excluded --rect 220 220 360 240");
  const HWND target = testing::WaitForTopLevel("PuppetWindow", "Excluded", puppet.Id(), 5000);
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(testing::PumpUntil([&] { return testing::WindowRegionBox(target).has_value(); }, 2000))
      << "the application excluded in the user's settings was decorated";
}

}  // namespace
}  // namespace clarivex
