// Replacing a file that another program holds open, through the real file
// system calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "common/file_replace.h"
#include "common/win_handles.h"
#include "forms/find_search.h"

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

  // Opens the target as a reader that does not allow it to be replaced
  // (empty when it cannot be opened).
  UniqueKernelHandle HoldTarget() const {
    const HANDLE reader =
        CreateFileA(target_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return UniqueKernelHandle(reader == INVALID_HANDLE_VALUE ? nullptr : reader);
  }
  std::string Contents() const {
    std::ifstream in(target_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Files in the folder besides the target: a failed save must leave none.
  int OtherFiles() const {
    WIN32_FIND_DATAA data;
    forms::FindSearch search(folder_ + "\\*", data);
    int count = 0;
    if (!search.Found()) return count;
    do {
      const std::string name = data.cFileName;
      if (name != "." && name != ".." && name != "settings") ++count;
    } while (search.Next(data));
    return count;
  }

  std::string folder_;
  std::string target_;
};

TEST_F(HeldTargetTest, AReaderThatLetsGoSoonDoesNotFailTheSave) {
  UniqueKernelHandle reader = HoldTarget();
  ASSERT_TRUE(reader);
  std::thread letGo([&reader] {
    Sleep(300);
    reader.reset();
  });
  const FileReplaceResult result = ReplaceFileContents(target_, "new");
  letGo.join();
  EXPECT_TRUE(result.ok()) << result.Describe();
  EXPECT_EQ(Contents(), "new");
  EXPECT_EQ(OtherFiles(), 0);
}

TEST_F(HeldTargetTest, AReaderThatKeepsItFailsTheSaveAndLeavesTheOldFile) {
  UniqueKernelHandle reader = HoldTarget();
  ASSERT_TRUE(reader);
  const FileReplaceResult result = ReplaceFileContents(target_, "new");
  reader.reset();
  EXPECT_EQ(result.step, FileReplaceStep::ReplaceTarget) << result.Describe();
  EXPECT_EQ(Contents(), "old");
  EXPECT_EQ(OtherFiles(), 0);
}

}  // namespace
}  // namespace clarivex
