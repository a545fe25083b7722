// Replacing a file that another program holds open, through the real file
// system calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "common/file_replace.h"

namespace clarivex {
namespace {

class HeldTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "clarivex-held-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    target_ = folder_ + "\\settings";
    std::ofstream(target_, std::ios::binary) << "old";
  }
  void TearDown() override {
    DeleteFileA(target_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  // Opens the target as a reader that does not allow it to be replaced.
  HANDLE HoldTarget() const {
    return CreateFileA(target_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  std::string Contents() const {
    std::ifstream in(target_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Files in the folder besides the target: a failed save must leave none.
  int OtherFiles() const {
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &data);
    int count = 0;
    if (search == INVALID_HANDLE_VALUE) return count;
    do {
      const std::string name = data.cFileName;
      if (name != "." && name != ".." && name != "settings") ++count;
    } while (FindNextFileA(search, &data));
    FindClose(search);
    return count;
  }

  std::string folder_;
  std::string target_;
};

TEST_F(HeldTargetTest, AReaderThatLetsGoSoonDoesNotFailTheSave) {
  HANDLE reader = HoldTarget();
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::thread letGo([reader] {
    Sleep(300);
    CloseHandle(reader);
  });
  const FileReplaceResult result = ReplaceFileContents(target_, "new");
  letGo.join();
  EXPECT_TRUE(result.ok()) << result.Describe();
  EXPECT_EQ(Contents(), "new");
  EXPECT_EQ(OtherFiles(), 0);
}

TEST_F(HeldTargetTest, AReaderThatKeepsItFailsTheSaveAndLeavesTheOldFile) {
  HANDLE reader = HoldTarget();
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const FileReplaceResult result = ReplaceFileContents(target_, "new");
  CloseHandle(reader);
  EXPECT_EQ(result.step, FileReplaceStep::ReplaceTarget) << result.Describe();
  EXPECT_EQ(Contents(), "old");
  EXPECT_EQ(OtherFiles(), 0);
}

}  // namespace
}  // namespace clarivex
