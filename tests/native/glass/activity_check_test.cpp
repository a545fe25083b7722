#include "glass/activity_check.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex::glass {
namespace {

// A history, one letter per step: 'F' a refresh pass that finds the target
// in front, '.' a pass that finds another window in front, 'A' and 'D' an
// activation and a deactivation event (which set the look at once, as a
// correction by a pass does).
struct ActivityCase {
  const char* what;
  bool startsActive;
  std::string history;
  // The look after each pass: 'a' active, 'i' inactive.
  std::string looks;
};

void PrintTo(const ActivityCase& c, std::ostream* out) { *out << c.what; }

class ActivityCheckTest : public ::testing::TestWithParam<ActivityCase> {};

TEST_P(ActivityCheckTest, TheLookFollowsTheForegroundOnlyWhenItDisagreesTwiceInARow) {
  const ActivityCase& c = GetParam();
  ActivityCheck check;
  bool active = c.startsActive;
  std::string looks;
  for (char step : c.history) {
    if (step == 'A' || step == 'D') {
      active = step == 'A';
      check.LookSet();
      continue;
    }
    if (check.LookMustChange(active, step == 'F')) {
      active = !active;
      check.LookSet();
    }
    looks += active ? 'a' : 'i';
  }
  EXPECT_EQ(looks, c.looks);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ActivityCheckTest,
    ::testing::Values(ActivityCase{"in step stays as it is", false, "...D..", "iiiii"},
                      ActivityCase{"a deactivation that never came", true, "....", "aiii"},
                      ActivityCase{"an activation that never came", false, "FFF", "iaa"},
                      ActivityCase{"one stale pass between events changes nothing", true, "F.DA.F.F", "aaaaaa"},
                      ActivityCase{"an event between two disagreeing passes settles it", true, ".D.", "ai"},
                      ActivityCase{"after a correction two more disagreements are needed", true, "..FF", "aiia"}));

}  // namespace
}  // namespace clarivex::glass
