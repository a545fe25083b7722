// How often in a row a frame's stacking is repaired when repairs do not hold.
#pragma once

namespace clarivex::glass {

// On Windows a restacked frame stays restacked: the next check finds its
// order right. Under Wine the window list can be rewritten from the display's
// stacking right after every repair (seen with a foreground target lying over
// another decorated window), and repairing again on every refresh pass then
// costs a stream of window moves, messages and server round trips for
// nothing. So a frame is repaired at most kLimit times in a row (about a
// second of 80 ms passes, time enough for a display that follows late)
// without a check finding its order right in between; a fresh reason to
// stack it (its target shown, activated, moved or resized) renews the
// allowance.
class StackRepairBudget {
 public:
  static constexpr int kLimit = 12;

  // The check found the frame in order.
  void OrderFound() { repairsInARow_ = 0; }
  // The target was shown, activated, moved or resized.
  void Renew() { repairsInARow_ = 0; }
  // The check found the frame out of order: whether to repair it now. A
  // repair granted counts against the allowance.
  bool TakeRepair() {
    if (repairsInARow_ >= kLimit) return false;
    ++repairsInARow_;
    return true;
  }

 private:
  int repairsInARow_ = 0;
};

}  // namespace clarivex::glass
