#include "glass/stack_repair_budget.h"

#include <gtest/gtest.h>

#include <string>

namespace clarivex::glass {
namespace {

// A history of refresh passes and events, one letter each: 'w' a check that
// finds the frame out of order (the letter answered: repaired or not), 'r' a
// check that finds it in order, 'n' a fresh reason to stack it.
struct BudgetCase {
  const char* what;
  std::string history;
  std::string repairs;  // for each 'w' in order: 'y' repaired, '-' left alone
};

void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.what; }

class StackRepairBudgetTest : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(StackRepairBudgetTest, RepairsUntilTheAllowanceIsSpent) {
  const BudgetCase& c = GetParam();
  StackRepairBudget budget;
  std::string repairs;
  for (char step : c.history) {
    if (step == 'w') repairs += budget.TakeRepair() ? 'y' : '-';
    if (step == 'r') budget.OrderFound();
    if (step == 'n') budget.Renew();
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
};

INSTANTIATE_TEST_SUITE_P(Passes, StackRepairBudgetTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace clarivex::glass
