#include "glass/held_order.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex::glass {
namespace {

// Windows are letters: capitals are other programs' windows, lower case
// ours (a frame's glass), listed top first.
std::vector<ListedWindow> Listed(const std::string& topDown) {
  std::vector<ListedWindow> list;
  for (char c : topDown) list.push_back({static_cast<std::uintptr_t>(c), c >= 'a' && c <= 'z'});
  return list;
}

std::vector<std::uintptr_t> Held(const std::string& topDown) {
  return {topDown.begin(), topDown.end()};
}

// The moves as "window after" pairs, e.g. "Bc Ad".
std::string Spelled(const std::vector<ListMove>& moves) {
  std::string text;
  for (const ListMove& m : moves) {
    if (!text.empty()) text += ' ';
    text += static_cast<char>(m.window);
    text += static_cast<char>(m.after);
  }
  return text;
}

struct HeldCase {
  const char* what;
  const char* held;
  const char* now;
  const char* moves;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.what; }

class HeldOrderTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldOrderTest, PutsDriftedWindowsBackBelowTheFrameOfTheOneBeforeThem) {
  const HeldCase& c = GetParam();
  EXPECT_EQ(Spelled(MovesToHeldOrder(Held(c.held), Listed(c.now))), c.moves) << c.now;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldOrderTest,
    ::testing::Values(
        HeldCase{"in order, frames and new windows between", "CBA", "NCccBbbTAaa", ""},
        HeldCase{"the middle window drifted above the front one", "CBA", "BCTccAaa", "BC"},
        HeldCase{"it goes below the front one's frame", "CBA", "BbbCccAaa", "Bc"},
        // Its own frame, left behind, is put back under it by the frame's
        // own stacking check.
        HeldCase{"and below all glass directly under that", "CBA", "BCccbbAaa", "Bb"},
        HeldCase{"two windows drifted", "CBA", "ABCccbbaa", "Ba AB"},
        HeldCase{"a window that is gone is skipped", "CXBA", "BCcAa", "Bc"},
        HeldCase{"a window not held is never moved", "CA", "ABCc", "Ac"},
        HeldCase{"nothing listed", "CBA", "", ""}));

}  // namespace
}  // namespace clarivex::glass
