/*
 * Tests the rules that decide which windows get a frame and how a frame reacts to window events.
 * It covers the style, size and own-program checks, the event-to-reaction table, which events may
 * restack a frame, the sweep rhythm and the PendingEvents queue that buffers events per window.
 * The restack test derives its expectation from ReactionTo itself, so the two rules must change
 * together. The queue tests fix the arrival order, the collapsing of repeats and the behaviour
 * when full.
 */
#include "tracking/adoption_rules.h"

#include "common/event_mapping.h"

#include <gtest/gtest.h>

namespace clarivex {
namespace {

TEST(AdoptionRules, OnlyFullCaptionTopLevelStylesQualify) {
  struct Case {
    const char* what;
    std::uint32_t style;
    bool eligible;
  };
  // Both caption bits, 0x00800000 and 0x00400000, must be set and the child bit 0x40000000 must be
  // clear. Either caption bit alone fails, and extra bits such as those of an overlapped window do
  // not matter.
  const Case cases[] = {
      {"overlapped window", 0x00CF0000, true},
      {"caption only", 0x00C00000, true},
      {"border only", 0x00800000, false},
      {"dialog frame only", 0x00400000, false},
      {"captioned child", 0x40C00000, false},
      {"popup without caption", 0x80000000, false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasFullCaptionAndNoChildStyle(c.style), c.eligible) << c.what;
}

TEST(AdoptionRules, SmallestAdoptedWindowIs48By48) {
  // Both sides must be at least 48, and 47 on either side fails however large the other side is.
  EXPECT_TRUE(LargeEnoughToAdopt(48, 48));
  EXPECT_FALSE(LargeEnoughToAdopt(47, 100));
  EXPECT_FALSE(LargeEnoughToAdopt(100, 47));
}

TEST(AdoptionRules, OwnProgramIsRecognisedInAnyFolderAndCase) {
  struct Case {
    const wchar_t* path;
    bool own;
  };
  // The cases pin a case-insensitive match of "clarivex.exe" anywhere in the path, a folder name
  // included. "ClarivexConfig.exe" does not contain it, and the empty path matches nothing.
  const Case cases[] = {
      {L"C:\\Program Files\\Clarivex\\clarivex.exe", true},
      {L"Z:\\tmp\\CLARIVEX.EXE", true},
      {L"D:\\clarivex.exe.backup\\notepad.exe", true},  // the name inside a folder name counts too
      {L"C:\\windows\\notepad.exe", false},
      {L"C:\\Clarivex\\ClarivexConfig.exe", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOwnProgramPath(c.path), c.own);
}

TEST(AdoptionRules, EventTable) {
  using R = FrameReaction;
  struct Case {
    long event;
    bool frame;
    bool visible;
    FrameReaction expected;
  };
  // Each row gives the event, whether the window already has a frame, whether it is visible, and
  // the expected reaction. A framed window retires on minimise, destroy or hide, whatever its
  // visibility. An unframed window is adopted only when it is visible on show or maximise, and
  // unknown codes such as 4711 give Nothing.
  const Case cases[] = {
      {EV_MAXIMIZED, true, true, R::RearrangeAndClip},   {EV_RESTORED, true, false, R::RearrangeAndClip},
      {EV_MAXIMIZED, false, true, R::Adopt},             {EV_RESTORED, false, false, R::Nothing},
      {EV_MINIMIZED, true, true, R::Retire},             {EV_MINIMIZED, false, true, R::Nothing},
      {EV_DESTROY, true, false, R::Retire},              {EV_HIDE, true, true, R::Retire},
      {EV_ACTIVATED, true, true, R::Activate},           {EV_ACTIVATED, false, true, R::Nothing},
      {EV_DEACTIVATED, true, true, R::Deactivate},       {EV_SETTEXT, true, false, R::RefreshTitle},
      {EV_SETTEXT, false, true, R::Nothing},             {EV_SHOW, true, true, R::Restack},
      {EV_SHOW, true, false, R::Nothing},                {EV_SHOW, false, true, R::Adopt},
      {EV_SHOW, false, false, R::Nothing},               {EV_POSCHANGED, true, true, R::NoteResize},
      {EV_POSCHANGED, true, false, R::Nothing},          {EV_MOVE, true, true, R::Nothing},
      {EV_SIZE, true, true, R::Nothing},                 {EV_PAINT, true, true, R::Nothing},
      {EV_NCPAINT, false, true, R::Nothing},             {4711, false, true, R::Nothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReactionTo(c.event, c.frame, c.visible), c.expected)
        << "event " << c.event << " frame " << c.frame << " visible " << c.visible;
  }
}

// The hook lets the display take the reporting window's own requests first
// exactly for the events whose handling may restack the frame: any reaction
// other than following the window or redrawing its title.
TEST(AdoptionRules, TheEventsThatMayRestackAFrameAreThoseWithMoreThanAFollow) {
  // These are the event codes the table uses; EV_NONE is checked on its own below.
  const EventCode events[] = {EV_DESTROY, EV_MOVE,      EV_SIZE,     EV_SETTEXT,   EV_PAINT,
                              EV_SHOW,    EV_POSCHANGED, EV_NCPAINT, EV_HIDE,      EV_MAXIMIZED,
                              EV_RESTORED, EV_MINIMIZED, EV_ACTIVATED, EV_DEACTIVATED};
  for (EventCode event : events) {
    bool onlyFollows = true;
    // An event only follows when all four combinations of framed and visible give Nothing,
    // NoteResize or RefreshTitle; any other reaction means it may restack.
    for (bool frame : {false, true})
      for (bool visible : {false, true}) {
        const FrameReaction r = ReactionTo(event, frame, visible);
        onlyFollows &= r == FrameReaction::Nothing || r == FrameReaction::NoteResize || r == FrameReaction::RefreshTitle;
      }
    EXPECT_EQ(MayRestackFrame(event), !onlyFollows) << "event " << event;
  }
  EXPECT_FALSE(MayRestackFrame(EV_NONE));
}

TEST(AdoptionRules, SweepRunsOnEverySecondPassOfEachFirst64) {
  EXPECT_FALSE(SweepDue(1)) << "the first pass never sweeps";
  EXPECT_TRUE(SweepDue(2));
  EXPECT_TRUE(SweepDue(62));
  // The checks show even passes from 2 to 62 sweeping and none from 63 to 127. The rhythm resumes
  // at 128 and at 0xFFFFFF80, a multiple of 128 near the 32-bit limit.
  for (std::uint32_t t = 63; t < 128; ++t) EXPECT_FALSE(SweepDue(t)) << t;
  EXPECT_TRUE(SweepDue(128));
  EXPECT_TRUE(SweepDue(0xFFFFFF80u)) << "after wrap-around the rhythm continues";
}

// What the dispatcher finds queued after a burst: every window's events, in
// arrival order; a repeat of a window's latest event adds nothing.
TEST(PendingEvents, KeepArrivalOrderAndCollapseOnlyRepeatsOfAWindowsLatestEvent) {
  PendingEvents pending;
  // Trace: the third arrival, window 1 SHOW, repeats window 1's latest event and is dropped even
  // though window 2 came between. The second 2/SHOW after HIDE is dropped likewise, but window 1's
  // last SHOW stays because SETTEXT came first. Push returns true even when it collapses an event.
  const PendingEvents::Event arrived[] = {
      {1, EV_SHOW}, {2, EV_SHOW}, {1, EV_SHOW},  {3, EV_SHOW}, {2, EV_HIDE},
      {2, EV_SHOW}, {2, EV_SHOW}, {1, EV_SETTEXT}, {1, EV_SHOW},
  };
  for (const auto& e : arrived) EXPECT_TRUE(pending.Push(e.window, e.code));
  const PendingEvents::Event expected[] = {
      {1, EV_SHOW}, {2, EV_SHOW}, {3, EV_SHOW}, {2, EV_HIDE}, {2, EV_SHOW}, {1, EV_SETTEXT}, {1, EV_SHOW},
  };
  for (const auto& e : expected) {
    const auto next = pending.Pop();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->window, e.window);
    EXPECT_EQ(next->code, e.code);
  }
  EXPECT_FALSE(pending.Pop().has_value());
  EXPECT_TRUE(pending.Empty());
}

TEST(PendingEvents, AFullQueueDropsNewEventsAndTakesThemAgainOnceDrained) {
  PendingEvents pending;
  // Distinct windows 1 to kCapacity fill the queue without any collapsing. The next Push returns
  // false and leaves the size unchanged, and one Pop, which yields the oldest entry, window 1,
  // makes room again.
  for (std::uintptr_t w = 1; w <= PendingEvents::kCapacity; ++w) ASSERT_TRUE(pending.Push(w, EV_SHOW));
  EXPECT_FALSE(pending.Push(PendingEvents::kCapacity + 1, EV_SHOW));
  EXPECT_EQ(pending.Size(), PendingEvents::kCapacity);
  EXPECT_EQ(pending.Pop()->window, 1u);
  EXPECT_TRUE(pending.Push(PendingEvents::kCapacity + 1, EV_SHOW));
}

}  // namespace
}  // namespace clarivex
