// The folder chain that the converter window's directory list shows.
#include <gtest/gtest.h>

#include "forms/directory_path.h"

namespace {

// Each level is flattened to "[name|path]" so that a whole chain compares as one string, and an
// empty chain gives "".
std::string Describe(const std::vector<forms::DirectoryLevel>& chain) {
  std::string text;
  for (const auto& level : chain) text += "[" + level.name + "|" + level.path + "]";
  return text;
}

// Each level's path runs from the root down to that folder. Trailing or doubled backslashes add no
// level, a UNC server and share form the root, and relative or empty input gives no chain.
TEST(DirectoryChain, FromTheRootDown) {
  const struct {
    const char* directory;
    const char* chain;
  } cases[] = {
      {"C:\\", "[C:\\|C:\\]"},
      {"C:\\Skins", "[C:\\|C:\\][Skins|C:\\Skins]"},
      {"z:\\tmp\\pix conv\\", "[z:\\|z:\\][tmp|z:\\tmp][pix conv|z:\\tmp\\pix conv]"},
      {"C:\\a\\\\b", "[C:\\|C:\\][a|C:\\a][b|C:\\a\\b]"},
      {"\\\\server\\share\\art", "[\\\\server\\share\\|\\\\server\\share\\][art|\\\\server\\share\\art]"},
      {"relative\\path", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(forms::DirectoryChain(c.directory)), c.chain) << c.directory;
}

}  // namespace
