#include "common/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace clarivex {
namespace {

namespace fs = std::filesystem;

// A fresh, empty folder per test, removed afterwards.
class FileReplaceTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("clarivex-replace-" + std::string(info->name()) + "-" +
                                           std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_ / "file", fs::perms::owner_write, fs::perm_options::add, ignored);
    fs::remove_all(folder_);
  }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

TEST_F(FileReplaceTest, NewOrLongerOldFileEndsUpWithExactlyTheNewBytes) {
  const std::string bytes("\0\r\nbinary\xff", 10);
  const std::string path = PathOf("file");
  for (const char* before : {"", "absent", "a much longer old file than the new one, to be cut off whole"}) {
    SCOPED_TRACE(before);
    fs::remove(path);
    if (std::string(before) != "absent") std::ofstream(path, std::ios::binary) << before;
    const FileReplaceResult result = ReplaceFileContents(path, bytes);
    ASSERT_TRUE(result.ok()) << result.Describe();
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"file"}) << "the new file was left behind";
  }
}

TEST_F(FileReplaceTest, EachFailureNamesItsStepAndLeavesTheFolderAsItWas) {
  // A folder in the file's place cannot be replaced by a file.
  fs::create_directory(folder_ / "folder");
  std::ofstream(PathOf("folder/keep")) << "kept";
  // A file nobody may write to is kept.
  std::ofstream(PathOf("file")) << "read-only";
  fs::permissions(folder_ / "file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const struct {
    const char* name;
    FileReplaceStep step;
    const char* words;
  } cases[] = {
      {"absent/file", FileReplaceStep::CreateTemporary, "cannot create a file in the folder: "},
      {"folder", FileReplaceStep::ReplaceTarget, "cannot replace the file: "},
      {"file", FileReplaceStep::ReplaceTarget, "cannot replace the file: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileReplaceResult result = ReplaceFileContents(PathOf(c.name), "new");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.step, c.step);
    EXPECT_FALSE(result.systemReason.empty());
    EXPECT_EQ(result.Describe(), c.words + result.systemReason);
    std::vector<std::string> entries = Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"file", "folder"})) << "the new file was left behind";
  }
  EXPECT_EQ(Contents(PathOf("folder/keep")), "kept");
  EXPECT_EQ(Contents(PathOf("file")), "read-only");
}

}  // namespace
}  // namespace clarivex
