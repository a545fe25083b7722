// Measures the engine under Wine. Modes:
//   dispatch  median time of HandleWindowEvent for an event that adopts
//             nothing, with 50 frames whose targets live in this process
//   pass      one maintenance pass with 20 frames, blur on, split into the
//             screen-cache refresh and the rest, plus the raw cost of the
//             probe-row captures it makes
//   churn N [bare|strips]
//             builds and sweeps N frames around windows of this process and
//             reports how the working set moved; bare: no painting at all,
//             strips: the strips painted but no backdrop
//   soak N    runs clarivex.exe from the installed folder, opens and closes
//             N windows of other processes, and compares what the program
//             holds afterwards with what it held before
#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "glass/screen_cache.h"
// after screen_cache.h, which tidies a <windows.h> macro first
#include "clarivex_session.h"
#include "common/protocol.h"
#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "glass/frame_marks.h"
#include "glass/vitrio_glass.h"
#include "tracking/engine.h"
#include "wine_test_support.h"

namespace {

using clarivex::ClarivexWM;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

LRESULT CALLBACK TargetProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// Captioned windows of this process, laid out in a grid.
std::vector<HWND> MakeTargets(int count, bool visible) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = TargetProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "HarnessTarget";
  RegisterClassExA(&wc);
  std::vector<HWND> targets;
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  for (int i = 0; i < count; ++i) {
    const int x = 40 + (i % 5) * (screenW / 5), y = 60 + (i / 5) * 220;
    HWND w = CreateWindowExA(0, "HarnessTarget", ("Target " + std::to_string(i)).c_str(), WS_OVERLAPPEDWINDOW, x, y,
                             screenW / 5 - 60, 180, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (visible) ShowWindow(w, SW_SHOWNOACTIVATE);
    targets.push_back(w);
  }
  return targets;
}

// An engine in this process with a plain skin, and frames around targets.
struct Bench {
  forms::TApplication application;
  forms::TForm* owner;
  std::unique_ptr<ClarivexWM> engine;
  forms::TFont font;

  explicit Bench(bool blur) {
    application.Initialize();
    forms::TFormDesign design;
    design.className = "HarnessOwner";
    owner = new forms::TForm(&application, design);
    engine = std::make_unique<ClarivexWM>(owner);
    engine->Resources.BlurEnabled = blur;
    engine->Resources.Released = true;
    engine->Resources.TitleFont = &font;
    engine->Resources.CreateSkinSlots();
    // A plain opaque skin of the expected sizes: what is measured is the
    // engine's work, not the artwork.
    const int sizes[8][2] = {{279, 245}, {37, 100}, {33, 100}, {59, 100}, {49, 37}, {45, 37}, {71, 37}, {62, 24}};
    for (int slot = 1; slot <= 8; ++slot) {
      forms::TBitmap* b = engine->Resources.SkinSlot(slot);
      b->SetSize(sizes[slot - 1][0], sizes[slot - 1][1]);
      const forms::PixelView v = b->Pixels();
      for (int y = 0; y < v.height; ++y) std::memset(v.Row(y), 0xC0, static_cast<std::size_t>(v.width) * 4);
    }
  }
  void Frame(HWND target) {
    clarivex::VitrioGlass* frame = engine->CreateFrame(target);
    frame->Arrange(true);
    frame->ShowFrame();
    frame->Arrange(true);
  }
};

int Dispatch() {
  Bench bench(/*blur=*/false);
  for (HWND target : MakeTargets(50, true)) bench.Frame(target);
  std::vector<HWND> untracked = MakeTargets(1, /*visible=*/false);
  forms::TMessage message{clarivex::WM_FRAME_EVENT, reinterpret_cast<WPARAM>(untracked[0]), clarivex::EV_SHOW, 0};
  std::vector<double> perCall;
  for (int batch = 0; batch < 200; ++batch) {
    const double start = Now();
    for (int i = 0; i < 100; ++i) bench.engine->HandleWindowEvent(message);
    perCall.push_back((Now() - start) / 100 * 1e6);
  }
  std::printf("HandleWindowEvent, 50 frames, an event that adopts nothing: median %.2f us per call (%zu frames)\n",
              Median(perCall), bench.engine->Frames.size());
  return 0;
}

int Pass() {
  Bench bench(/*blur=*/true);
  for (HWND target : MakeTargets(20, true)) bench.Frame(target);
  for (int i = 0; i < 100; ++i) {  // settle: first captures, and our glass showing what they stored
    bench.engine->RefreshScreenCache();
    bench.engine->RefreshFrames();
  }
  // What the cache refresh spends on reading the screen: one probe row per
  // row of the grid, from its first to its last marked cell, timed right
  // after each pass so that both see the same load on the machine.
  clarivex::ScreenCache& c = *bench.engine->Cache;
  int marked = 0;
  c.NextRound();
  for (const auto& frame : bench.engine->Frames) {
    RECT r;
    GetWindowRect(frame->TargetWindow(), &r);
    for (const auto& band : clarivex::glass::FrameMarkRegions({r.left, r.top, r.right, r.bottom}))
      c.MarkRegion(band.x1, band.y1, band.x2, band.y2);
  }
  struct Run {
    int x, y, width;
  };
  std::vector<Run> runs;
  for (int row = 0; row < c.Rows; ++row) {
    for (int col = 0; col < c.Columns; ++col) {
      if (!c.IsMarked(col, row)) continue;
      ++marked;
      if (!runs.empty() && runs.back().y == row * 96) {
        runs.back().width = std::min(96 * (col + 1), c.ScreenWidth) - runs.back().x;
      } else {
        runs.push_back({col * 96, row * 96, std::min(96, c.ScreenWidth - col * 96)});
      }
    }
  }
  const auto probeCaptures = [&] {
    const double t = Now();
    for (const Run& run : runs)
      BitBlt(c.ProbeBmp->Canvas().Handle(), 0, 0, run.width, 1, c.DesktopDC.get(), run.x, run.y, SRCCOPY);
    GdiFlush();
    return (Now() - t) * 1e3;
  };

  // Nothing on screen changes but our own glass: under Wine the capture
  // includes it, so a cell stored anew here was set off by our own drawing.
  const auto storeStamps = [&] {
    std::vector<std::uint64_t> stamps;
    for (int row = 0; row < c.Rows; ++row)
      for (int col = 0; col < c.Columns; ++col) stamps.push_back(c.RewriteStampOf(col * 96, row * 96, 1, 1));
    return stamps;
  };
  int selfStores = 0, passesWithStores = 0;
  std::vector<double> cache, frames, probes, rest;
  for (int i = 0; i < 200; ++i) {
    const std::vector<std::uint64_t> stampsBefore = storeStamps();
    double t = Now();
    bench.engine->RefreshScreenCache();
    cache.push_back((Now() - t) * 1e3);
    const std::vector<std::uint64_t> stampsAfter = storeStamps();
    int stored = 0;
    for (std::size_t k = 0; k < stampsAfter.size(); ++k) stored += stampsAfter[k] != stampsBefore[k];
    selfStores += stored;
    passesWithStores += stored > 0;
    t = Now();
    bench.engine->RefreshFrames();
    frames.push_back((Now() - t) * 1e3);
    probes.push_back(probeCaptures());
    rest.push_back(std::max(0.0, cache.back() - probes.back()) + frames.back());
  }
  std::printf("Maintenance pass, 20 frames, blur on, screen %dx%d, %d marked cells read in %zu probe reads:\n",
              GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), marked, runs.size());
  std::printf("  screen-cache refresh  median %.3f ms (of which probe-row captures about %.3f ms)\n", Median(cache),
              Median(probes));
  std::printf("  frame refresh         median %.3f ms\n", Median(frames));
  std::printf("  everything but the probe-row captures: median %.3f ms per pass\n", Median(rest));
  std::printf("  cells captured again with nothing changing but our own glass: %d in 200 passes (%d passes)\n",
              selfStores, passesWithStores);
  return 0;
}

SIZE_T OwnWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.WorkingSetSize;
}

// Frames built and swept in this process only: what one frame's life leaves
// behind, without other processes or the hook in the way.
int Churn(int count, const std::string& variant) {
  Bench bench(/*blur=*/true);
  auto cycle = [&](int n) {
    for (int i = 0; i < n; ++i) {
      HWND target = MakeTargets(1, true)[0];
      if (variant == "bare") {
        bench.engine->CreateFrame(target);
      } else if (variant == "strips") {
        bench.Frame(target);
      } else {
        bench.Frame(target);
        for (int s = 0; s < clarivex::glass::kStripCount; ++s) bench.engine->Frames.back()->UpdateBackdrop(s);
      }
      DestroyWindow(target);
      bench.engine->SweepFrames();
      // As the program's message loop would: Wine reads the display's
      // events only while messages are fetched.
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
  };
  cycle(20);  // warm up caches and pools
  const SIZE_T before = OwnWorkingSet();
  cycle(count);
  const SIZE_T after = OwnWorkingSet();
  std::printf("Churn: %d frames built and swept in-process; working set %llu KiB -> %llu KiB (%lld KiB per frame)\n",
              count, static_cast<unsigned long long>(before / 1024), static_cast<unsigned long long>(after / 1024),
              (static_cast<long long>(after) - static_cast<long long>(before)) / 1024 / count);
  return 0;
}

struct Holdings {
  std::size_t windows = 0, panels = 0, visiblePanels = 0;
  DWORD handles = 0, gdiObjects = 0, userObjects = 0;
  SIZE_T workingSet = 0;
};

// Live GDI objects of a process. GetGuiResources answers on Windows; under
// Wine it is a stub answering 0, so there the process's own GDI handle table
// (its PEB names it, each entry 24 bytes with the object type at byte 14) is
// read and the entries that hold an object are counted.
DWORD GdiObjectsOf(HANDLE process) {
  if (const DWORD count = GetGuiResources(process, GR_GDIOBJECTS)) return count;
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return 0;
  constexpr SIZE_T kTableOffsetInPeb = 0xF8, kEntries = 0x10000, kEntrySize = 24, kTypeOffset = 14;
  std::uint64_t table = 0;
  const auto* peb = reinterpret_cast<const std::uint8_t*>(basic.PebBaseAddress);
  if (!ReadProcessMemory(process, peb + kTableOffsetInPeb, &table, sizeof table, nullptr) || !table) return 0;
  std::vector<std::uint8_t> entries(kEntries * kEntrySize);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(), entries.size(), nullptr))
    return 0;
  DWORD live = 0;
  for (SIZE_T i = 0; i < kEntries; ++i) live += entries[i * kEntrySize + kTypeOffset] != 0 ? 1 : 0;
  return live;
}

Holdings HoldingsOf(clarivex::testing::ClarivexSession& session) {
  Holdings h;
  for (HWND w : clarivex::testing::TopLevelWindowsOf(session.ProcessId())) {
    ++h.windows;
    if (clarivex::testing::ClassName(w) == "MyVitrioPanel") {
      ++h.panels;
      if (IsWindowVisible(w)) ++h.visiblePanels;
    }
  }
  GetProcessHandleCount(session.Process().Handle(), &h.handles);
  h.gdiObjects = GdiObjectsOf(session.Process().Handle());
  h.userObjects = GetGuiResources(session.Process().Handle(), GR_USEROBJECTS);
  PROCESS_MEMORY_COUNTERS counters{};
  if (GetProcessMemoryInfo(session.Process().Handle(), &counters, sizeof counters)) h.workingSet = counters.WorkingSetSize;
  return h;
}

void Print(const char* what, const Holdings& h) {
  std::printf("  %-6s top-level windows %zu (frame panels %zu, visible %zu), GDI objects %lu, USER objects %s,"
              " kernel handles %lu, working set %llu KiB\n",
              what, h.windows, h.panels, h.visiblePanels, static_cast<unsigned long>(h.gdiObjects),
              h.userObjects ? std::to_string(h.userObjects).c_str() : "not reported",
              static_cast<unsigned long>(h.handles), static_cast<unsigned long long>(h.workingSet / 1024));
}

int Soak(int count) {
  const std::string folder = clarivex::testing::InstalledProgramFolder();
  clarivex::testing::WriteSettings(folder, /*blur=*/true, /*lighting=*/false);
  clarivex::testing::ClarivexSession session(folder);
  if (!session.Started()) {
    std::printf("soak: clarivex did not start\n");
    return 1;
  }
  clarivex::testing::PumpFor(2000);
  const Holdings before = HoldingsOf(session);
  const std::string puppet = "\"" + clarivex::testing::ProgramPath("puppet.exe") + "\"";
  int adopted = 0;
  const double start = Now();
  for (int i = 0; i < count; ++i) {
    const std::string title = "Soak" + std::to_string(i);
    clarivex::testing::ChildProcess window(puppet + " --title " + title + " --rect " + std::to_string(100 + (i % 7) * 60) +
                                           " " + std::to_string(100 + (i % 5) * 50) + " 320 200");
    HWND target = clarivex::testing::WaitForTopLevel("PuppetWindow", title.c_str(), window.Id(), 5000);
    if (clarivex::testing::PumpUntil([&] { return clarivex::testing::WindowRegionBox(target).has_value(); }, 2000))
      ++adopted;
    // Half close as programs do, half vanish without a word.
    if (i % 2 == 0) {
      PostMessageA(target, WM_CLOSE, 0, 0);
      window.WaitForExit(3000);
    }
  }
  const double seconds = Now() - start;
  // Two sweep cycles are enough for the last frames to go.
  clarivex::testing::PumpFor(12000);
  const Holdings after = HoldingsOf(session);
  std::printf("Soak: %d windows opened and closed in %.0f s, %d adopted; clarivex %s\n", count, seconds, adopted,
              session.Process().Running() ? "still running" : "ENDED");
  Print("before", before);
  Print("after", after);
  return session.Process().Running() && after.visiblePanels == before.visiblePanels ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "dispatch") return Dispatch();
  if (mode == "pass") return Pass();
  if (mode == "soak") return Soak(argc > 2 ? std::atoi(argv[2]) : 500);
  if (mode == "churn") return Churn(argc > 2 ? std::atoi(argv[2]) : 200, argc > 3 ? argv[3] : "");
  std::printf("usage: engine_harness dispatch | pass | soak [N] | churn [N]\n");
  return 2;
}
