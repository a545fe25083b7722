#include "glass/stack_repair_budget.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex::glass {
namespace {

// A history of refresh passes and events, one letter each: 'w' a check that
// finds the frame out of order (the letter answered: which repair), 'r' a
// check that finds it in order, 'n' a fresh reason to stack it, 'd' the
// frame raised on the display.
struct BudgetCase {
  const char* what;
  std::string history;
  // For each 'w' in order: 'y' the whole frame repaired, 'l' the window list
  // alone, '-' left alone.
  std::string repairs;
};

char Letter(StackRepair repair) {
  switch (repair) {
    case StackRepair::kNone: return '-';
    case StackRepair::kWholeFrame: return 'y';
    case StackRepair::kListOnly: return 'l';
  }
  return '?';
}

void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.what; }

class StackRepairBudgetTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(StackRepairBudgetTest, RepairsUntilTheAllowanceIsSpent) {
  const BudgetCase& c = GetParam();
  StackRepairBudget budget;
  std::string repairs;
  for (char step : c.history) {
    if (step == 'w') repairs += Letter(budget.TakeRepair());
    if (step == 'r') budget.OrderFound();
    if (step == 'n') budget.Renew();
    if (step == 'd') budget.RaisedOnDisplay();
  }
  EXPECT_EQ(repairs, c.repairs);
}

// The allowance spelled out: that many checks finding the frame out of
// order, and as many repairs.
const std::string kSpent(StackRepairBudget::kLimit, 'w');
const std::string kRepaired(StackRepairBudget::kLimit, 'y');

const BudgetCase kCases[] = {
    {"a repair that holds is never refused", "wrwrwrwrwr" + kSpent, "yyyyy" + kRepaired},
    {"repairs undone every pass stop once the allowance is spent", kSpent + "www", kRepaired + "---"},
    {"an order found right renews the allowance", kSpent + "wr" + kSpent, kRepaired + "-" + kRepaired},
    {"activation or a move renews it", kSpent + "wwn" + kSpent + "w", kRepaired + "--" + kRepaired + "-"},
    // A whole-frame repair under Wine raises the frame ('w' then 'd').
    {"after a raise only the list is repaired, once", "dwwdwwd", "lyly"},
    {"an order found right after a raise forgets it", "drw", "y"},
    {"a list repair counts against the allowance", std::string("dw") + std::string(StackRepairBudget::kLimit - 1, 'w') + "w",
     "l" + std::string(StackRepairBudget::kLimit - 1, 'y') + "-"},
    {"a spent allowance stays spent after a raise", kSpent + "dw", kRepaired + "-"},
};

INSTANTIATE_TEST_SUITE_P(Passes, StackRepairBudgetTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace clarivex::glass
