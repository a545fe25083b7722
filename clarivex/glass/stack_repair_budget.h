// How often in a row, and how, a frame's stacking is repaired when repairs
// do not hold.
#pragma once

namespace clarivex::glass {

enum class StackRepair {
  kNone,       // left alone: the allowance is spent
  kWholeFrame, // restacked in the window list and, under Wine, raised on the display
  kListOnly,   // restacked in the window list alone
};

// On Windows a restacked frame stays restacked: the next check finds its
// order right. Under Wine a repair can be undone right after it (the window
// list is rewritten as the display draws what the repair uncovered), and a
// repair that never holds would cost a stream of window moves, messages and
// server round trips on every refresh pass. So a frame is repaired at most
// kLimit times in a row (about a second of 80 ms passes, time enough for a
// display that follows late) without a check finding its order right in
// between; a fresh reason to stack it (its target shown, activated, moved
// or resized) renews the allowance.
//
// Right after the frame was raised on a Wine display, the display shows the
// order it should; what the check finds out of order is the window list
// alone, so that alone is repaired (raising again would undo it anew).
class StackRepairBudget {
 public:
  static constexpr int kLimit = 12;

  // The check found the frame in order.
  void OrderFound() {
    repairsInARow_ = 0;
    raisedOnDisplay_ = false;
  }
  // The target was shown, activated, moved or resized.
  void Renew() { repairsInARow_ = 0; }
  // The frame's windows were just raised on the display.
  void RaisedOnDisplay() { raisedOnDisplay_ = true; }
  // The check found the frame out of order: which repair to make now. A
  // repair granted counts against the allowance.
  StackRepair TakeRepair() {
    if (repairsInARow_ >= kLimit) return StackRepair::kNone;
    ++repairsInARow_;
    if (!raisedOnDisplay_) return StackRepair::kWholeFrame;
    raisedOnDisplay_ = false;
    return StackRepair::kListOnly;
  }

 private:
  int repairsInARow_ = 0;
  bool raisedOnDisplay_ = false;
};

}  // namespace clarivex::glass
