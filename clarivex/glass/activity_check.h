// Whether a frame's caption should change between its active and inactive
// look although no activation event said so.
#pragma once

namespace clarivex::glass {

// The caption looks active while its target is the foreground window. The
// target's activation messages say when that changes, but Wine, when windows
// of several programs are activated in quick succession, sometimes never
// deactivates a window that lost the foreground (its thread still names it
// active): no message, no event, and its caption would look active beside
// the real foreground window's for good. So each refresh pass compares the
// look with the foreground, and a look that has disagreed on two passes in a
// row is set right. One pass is not enough: an activation handled while the
// pass runs is newer than the foreground the pass read, and must win.
class ActivityCheck {
 public:
  static constexpr int kPassesInARow = 2;

  // One pass: whether the look (lookActive) must now change to match
  // whether the target is the foreground window.
  bool LookMustChange(bool lookActive, bool targetInFront) {
    if (lookActive == targetInFront) {
      disagreements_ = 0;
      return false;
    }
    return ++disagreements_ >= kPassesInARow;
  }

  // The look was just set (by an event, or by a pass): it is as fresh as
  // anything a pass can read, so disagreements are counted anew.
  void LookSet() { disagreements_ = 0; }

 private:
  int disagreements_ = 0;
};

}  // namespace clarivex::glass
