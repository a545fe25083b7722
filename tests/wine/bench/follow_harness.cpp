// Measures what a decorated program pays for its own window calls and how
// closely its frame follows it. A program (puppet.exe) moves its window 60
// times at 60 Hz, repainting it and changing its title at each step, and
// times each call: with no Clarivex running; with clarivex.exe of the
// installed program folder running but the window one it leaves undecorated
// (no caption), which shows what the hook alone costs; and decorated.
// Meanwhile this process reads the frame's caption strip through the window
// list, about once a millisecond, to see when the frame reaches each new
// place.
//   follow_harness [ROUNDS]   ROUNDS animations of 60 steps each (default 3)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "glass/strip_layout.h"
#include "puppet_protocol.h"
#include "wine_test_support.h"

namespace {

namespace testing = clarivex::testing;

constexpr int kSteps = 60;
constexpr char kTitle[] = "FollowMe";

double MicrosecondsNow() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  // As the puppet counts: one clock for both processes.
  return static_cast<double>(now.QuadPart * 1000000 / frequency.QuadPart);
}

double Percentile(std::vector<double> v, double fraction) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(index, v.size() - 1)];
}

RECT ExpectedStrip(int index, const RECT& t) {
  const int c = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXEDGE) + 1;
  const clarivex::glass::LayoutTable table = clarivex::glass::StripLayoutFor(c);
  const clarivex::glass::Placement p = clarivex::glass::StripPlacement(
      index, clarivex::glass::ScreenRect{t.left, t.top, t.right, t.bottom}, table[static_cast<std::size_t>(index)]);
  return RECT{p.left, p.top, p.left + p.width, p.top + p.height};
}

bool SameRect(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

// The program's visible frame window at `wanted`, or null.
HWND PanelAt(const testing::ClarivexSession& session, const RECT& wanted) {
  for (HWND w : session.VisiblePanels())
    if (SameRect(testing::WindowRect(w), wanted)) return w;
  return nullptr;
}

bool FrameAt(const testing::ClarivexSession& session, const RECT& target) {
  for (int i = 0; i < 4; ++i)
    if (!PanelAt(session, ExpectedStrip(i, target))) return false;
  return true;
}

struct Step {
  double startUs, moveUs, repaintUs, titleUs;
};

struct Sample {
  double atUs;
  LONG left;
};

struct Figures {
  std::vector<double> move, repaint, title;
  std::vector<double> follow;  // per move, until the caption strip was at (or past) its new place
  int neverSeen = 0;
  int neverRested = 0;  // rounds after which the whole frame was not in place within 2 s
  int framesLeftBehind = 0;
};

class Puppet {
 public:
  explicit Puppet(const std::string& style)
      : process_("\"" + testing::ProgramPath("puppet.exe") + "\" --title " + kTitle + " --style " + style +
                 " --rect 200 150 400 300"),
        window_(testing::WaitForTopLevel("PuppetWindow", kTitle, process_.Id(), 10000)) {}
  HWND Window() const { return window_; }

  LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    DWORD_PTR answer = static_cast<DWORD_PTR>(-1);
    if (!SendMessageTimeoutA(window_, message, wParam, lParam, SMTO_NORMAL, 5000, &answer)) return -1;
    return static_cast<LRESULT>(answer);
  }
  bool Done() const { return Ask(testing::kAnimationSteps) == kSteps; }
  std::vector<Step> Steps() const {
    std::vector<Step> steps;
    for (int i = 0; i < kSteps; ++i) {
      auto figure = [&](LPARAM which) { return static_cast<double>(Ask(testing::kAnimationFigure, i, which)); };
      steps.push_back({figure(testing::kStepStart), figure(testing::kMoveCall), figure(testing::kRepaintCall),
                       figure(testing::kTitleCall)});
    }
    return steps;
  }

 private:
  testing::ChildProcess process_;
  HWND window_;
};

void AddCosts(const std::vector<Step>& steps, Figures& f) {
  for (const Step& s : steps) {
    f.move.push_back(s.moveUs / 1000);
    f.repaint.push_back(s.repaintUs / 1000);
    f.title.push_back(s.titleUs / 1000);
  }
}

// One animation; with a session, the frame's caption strip is watched.
bool Animate(const Puppet& puppet, const testing::ClarivexSession* session, Figures& f) {
  const RECT start = testing::WindowRect(puppet.Window());
  HWND caption = nullptr;
  if (session) {
    if (!testing::PumpUntil([&] { return FrameAt(*session, start); }, 10000)) {
      std::printf("  the window got no frame at its place\n");
      return false;
    }
    caption = PanelAt(*session, ExpectedStrip(0, start));
  }
  const LONG captionLeft = session ? ExpectedStrip(0, start).left : 0;
  std::vector<Sample> samples;
  samples.reserve(20000);
  PostMessageA(puppet.Window(), testing::kAnimate, kSteps, 0);
  // Watched until the program is done and the caption strip has reached
  // the last place too (or two seconds more have passed).
  const LONG lastLeft = captionLeft + kSteps * clarivex::testing::kAnimationStep;
  double nextDoneCheck = MicrosecondsNow() + 100000;
  double doneAt = 0;
  for (;;) {
    if (caption) samples.push_back({MicrosecondsNow(), testing::WindowRect(caption).left});
    if (doneAt > 0 && (!caption || samples.back().left >= lastLeft || MicrosecondsNow() - doneAt > 2e6)) break;
    if (doneAt == 0 && MicrosecondsNow() >= nextDoneCheck) {
      if (puppet.Done()) doneAt = MicrosecondsNow();
      nextDoneCheck = MicrosecondsNow() + 100000;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(1);
  }
  const std::vector<Step> steps = puppet.Steps();
  AddCosts(steps, f);
  if (!session) return true;

  // Until the whole frame lies where the window has come to rest, nothing
  // of it left at any place the window passed.
  const RECT end = testing::WindowRect(puppet.Window());
  std::vector<RECT> passed;
  for (int k = 0; k < kSteps - 1; ++k) {
    RECT r = start;
    OffsetRect(&r, k * clarivex::testing::kAnimationStep, k * clarivex::testing::kAnimationStep);
    for (int i = 0; i < 4; ++i) passed.push_back(ExpectedStrip(i, r));
  }
  if (!testing::PumpUntil([&] { return FrameAt(*session, end) && testing::VisiblePanelsAt(*session, passed) == 0; },
                          2000)) {
    ++f.neverRested;
    f.framesLeftBehind += testing::VisiblePanelsAt(*session, passed);
  }

  for (int k = 0; k < kSteps; ++k) {
    const LONG wanted = captionLeft + (k + 1) * clarivex::testing::kAnimationStep;
    const auto seen = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) {
      return s.atUs >= steps[static_cast<std::size_t>(k)].startUs && s.left >= wanted;
    });
    if (seen == samples.end()) {
      ++f.neverSeen;
    } else {
      f.follow.push_back((seen->atUs - steps[static_cast<std::size_t>(k)].startUs) / 1000);
    }
  }
  return true;
}

constexpr char kCaptioned[] = "00CF0000";  // WS_OVERLAPPEDWINDOW
constexpr char kBorderOnly[] = "80800000";  // WS_POPUP | WS_BORDER: never decorated

// Rounds of one program; its frame is watched when `session` decorates it.
Figures Measure(int rounds, const std::string& style, const testing::ClarivexSession* session) {
  Figures f;
  Puppet puppet(style);
  if (!puppet.Window()) {
    std::printf("  the program's window did not open\n");
    return f;
  }
  // A first round that is not counted: the first calls of a fresh program
  // (and of a fresh Wine session) pay for loading and caching.
  Figures warmUp;
  for (int round = 0; round <= rounds; ++round) {
    // A moment to settle first: the adoption, the last round's frame work.
    testing::PumpFor(500);
    if (!Animate(puppet, session, round == 0 ? warmUp : f)) break;
  }
  return f;
}

void PrintCosts(const char* call, const std::vector<double>& without, const std::vector<double>& hookOnly,
                const std::vector<double>& with) {
  const double a = Percentile(without, 0.5), h = Percentile(hookOnly, 0.5), b = Percentile(with, 0.5);
  std::printf("  %-24s %7.3f ms | %7.3f ms | %7.3f ms | %+7.3f ms   (95th percentile %.3f | %.3f | %.3f ms)\n", call,
              a, h, b, b - a, Percentile(without, 0.95), Percentile(hookOnly, 0.95), Percentile(with, 0.95));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const Figures without = Measure(rounds, kCaptioned, nullptr);
  const std::string folder = testing::InstalledProgramFolder();
  testing::WriteSettings(folder, /*blur=*/true, /*lighting=*/true);
  testing::ClarivexSession session(folder);
  if (!session.Started()) {
    std::printf("clarivex did not start\n");
    return 1;
  }
  const Figures hookOnly = Measure(rounds, kBorderOnly, nullptr);
  const Figures with = Measure(rounds, kCaptioned, &session);
  std::printf("A program moving its own window %d times at 60 Hz, repainting it and changing its title (%d rounds,"
              " blur and lighting on, %dx%d):\n",
              kSteps, rounds, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  std::printf("  the program's own call, median: without Clarivex | Clarivex running, window undecorated |"
              " decorated | decorated minus without\n");
  PrintCosts("SetWindowPos (move)", without.move, hookOnly.move, with.move);
  PrintCosts("RedrawWindow (repaint)", without.repaint, hookOnly.repaint, with.repaint);
  PrintCosts("SetWindowText (title)", without.title, hookOnly.title, with.title);
  std::printf("  frame at the window's new place, from the start of the move (caption strip read about every 1 ms):"
              " median %.1f ms, 95th percentile %.1f ms, longest %.1f ms; %zu moves, %d never seen in place\n",
              Percentile(with.follow, 0.5), Percentile(with.follow, 0.95), Percentile(with.follow, 1.0),
              with.follow.size() + static_cast<std::size_t>(with.neverSeen), with.neverSeen);
  std::printf("  once the window rests: %d of %d rounds without the whole frame at its place within 2 s,"
              " %d frame windows left at places the window passed\n",
              with.neverRested, rounds, with.framesLeftBehind);
  return with.neverRested == 0 && with.neverSeen == 0 ? 0 : 1;
}
