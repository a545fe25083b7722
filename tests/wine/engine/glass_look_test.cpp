// clarivex.exe paints each frame's glass in the colour its look asks for: the
// tint of the settings, a program's or a window class's own tint, opacity
// and blur, the paler glass of inactive windows, and the system's colour
// when the settings follow it. What the screen shows is read back.
//
// Xvfb has no compositor: a layered window's pixels show as their
// premultiplied colour over black, whatever lies behind them. So the screen
// shows the glass's own colour, and a frame's blur is told by its backdrop
// windows, not by its pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "frame_fit.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr DWORD kPaintAllowanceMs = 10000;

// A puppet window 400 x 160, of `program` (puppet.exe or a copy of it under
// another name) and of window class `windowClass`.
struct Program {
  std::unique_ptr<ChildProcess> process;
  HWND window = nullptr;
};
Program StartProgram(const std::string& program, const std::string& title, const std::string& windowClass, int x,
                     int y) {
  Program p;
  p.process = std::make_unique<ChildProcess>("\"" + testing::ProgramPath(program) + "\" --title " + title +
                                             " --class " + windowClass + " --rect " + std::to_string(x) + " " +
                                             std::to_string(y) + " 400 160");
  p.window = testing::WaitForTopLevel(windowClass, title.c_str(), p.process->Id(), 5000);
  return p;
}

// The puppet under a second file name, beside the first: a program rule
// tells the two apart by it.
std::string PuppetCopy(const std::string& name) {
  const bool copied = CopyFileA(testing::ProgramPath("puppet.exe").c_str(), testing::ProgramPath(name).c_str(), FALSE);
  EXPECT_TRUE(copied) << "could not copy the puppet to " << name;
  return name;
}

struct Colour {
  double r = 0, g = 0, b = 0;
  double Light() const { return r + g + b; }
  double Chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "(r " << static_cast<int>(c.r) << ", g " << static_cast<int>(c.g) << ", b " << static_cast<int>(c.b)
             << ")";
}

// The four strips of the target's frame, once they are in place: a frame
// follows its window's last move or size a moment after the window's
// program made it.
std::vector<HWND> StripsOnceInPlace(const ClarivexSession& session, HWND target) {
  std::vector<HWND> strips;
  testing::PumpUntil(
      [&] {
        strips = testing::StripsInPlace(session, target);
        return strips.size() == 4;
      },
      kPaintAllowanceMs);
  return strips;
}

// The caption strip of the target's frame, once it is in place.
HWND CaptionStrip(const ClarivexSession& session, HWND target) {
  const std::vector<HWND> strips = StripsOnceInPlace(session, target);
  return strips.empty() ? nullptr : strips[0];
}

// The mean colour the screen shows in a block of plain glass of the
// caption strip: right of the title, left of the buttons, in the caption's
// middle rows.
Colour CaptionGlass(HWND strip) {
  const RECT s = testing::WindowRect(strip);
  const RECT block{s.left + 150, s.top + 22, s.left + 250, s.top + 30};
  Colour mean;
  const std::vector<std::uint32_t> pixels = testing::ScreenPixels(block);
  for (const std::uint32_t p : pixels) {
    mean.r += p >> 16 & 0xFF;
    mean.g += p >> 8 & 0xFF;
    mean.b += p & 0xFF;
  }
  const double n = static_cast<double>(std::max<std::size_t>(pixels.size(), 1));
  mean.r /= n;
  mean.g /= n;
  mean.b /= n;
  return mean;
}

// Waits until the glass the screen shows in the strip satisfies `wanted`
// while `front` is the foreground window; returns the last colour seen.
// Wine hands the foreground to whichever window its X focus events name,
// and one still on its way from an earlier activation can take it from
// `front` after MakeForeground has seen it there: it is asked for again.
template <typename Wanted>
Colour GlassBecomes(HWND strip, HWND front, Wanted wanted, bool* reached) {
  Colour last;
  *reached = testing::PumpUntil(
      [&] {
        if (GetForegroundWindow() != front) {
          SetForegroundWindow(front);
          return false;
        }
        last = CaptionGlass(strip);
        return wanted(last);
      },
      kPaintAllowanceMs);
  return last;
}

// The backdrop windows of the session shown below the frame's strips (the
// blurred desktop below its glass), in strip order: each lies within its
// strip from the strip's top-left corner on.
std::vector<HWND> VisibleBackdrops(const ClarivexSession& session, const std::vector<HWND>& strips) {
  std::vector<HWND> backdrops;
  for (HWND strip : strips) {
    const RECT s = testing::WindowRect(strip);
    for (HWND panel : session.VisiblePanels()) {
      if (std::find(strips.begin(), strips.end(), panel) != strips.end()) continue;
      const RECT r = testing::WindowRect(panel);
      if (PtInRect(&s, POINT{r.left, r.top})) {
        backdrops.push_back(panel);
        break;
      }
    }
  }
  return backdrops;
}

// Looks given by the settings and by rules: a red-orange tint for every
// frame, full blue for one program, no tint for one window class and no
// blur for another, blur for all others.
class ProgramLookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string blue = PuppetCopy("bluepuppet.exe");
    testing::WriteSettings(
        testing::InstalledProgramFolder(), /*blur=*/true, /*lighting=*/false, 0,
        "$tint_color=C03000;\r\n$tint_strength=60;\r\n$inactive_pale=1;\r\n"
        "$program_look=" + blue + "|tint:0000FF|strength:100;\r\n"
        "$class_look=UntintedPuppet|strength:0;\r\n"
        "$class_look=PlainPuppet|blur:0;\r\n");
    session_ = new ClarivexSession(testing::InstalledProgramFolder());
    tinted_ = new Program(StartProgram("puppet.exe", "Tinted", "PuppetWindow", 40, 120));
    untinted_ = new Program(StartProgram("puppet.exe", "Untinted", "UntintedPuppet", 500, 120));
    blue_ = new Program(StartProgram(blue, "Blue", "PuppetWindow", 40, 380));
    plain_ = new Program(StartProgram("puppet.exe", "Plain", "PlainPuppet", 500, 380));
  }
  static void TearDownTestSuite() {
    delete plain_;
    delete blue_;
    delete untinted_;
    delete tinted_;
    delete session_;
  }
  void SetUp() override {
    ASSERT_TRUE(session_->Started()) << "the start sequence did not finish";
    for (const Program* p : {tinted_, untinted_, blue_, plain_}) {
      ASSERT_TRUE(p->window) << "no puppet window";
      ASSERT_TRUE(testing::BecomesDecorated(*session_, p->window)) << testing::WindowText(p->window);
    }
  }

  static ClarivexSession* session_;
  static Program* tinted_;
  static Program* untinted_;
  static Program* blue_;
  static Program* plain_;
};

ClarivexSession* ProgramLookTest::session_ = nullptr;
Program* ProgramLookTest::tinted_ = nullptr;
Program* ProgramLookTest::untinted_ = nullptr;
Program* ProgramLookTest::blue_ = nullptr;
Program* ProgramLookTest::plain_ = nullptr;

// The glass of the target's frame in its active look. The frame is made to
// show its inactive look first (another window in front), and its active
// glass is the darker one it changes to when its target comes to the front.
Colour ActiveGlass(const ClarivexSession& session, HWND target, HWND other) {
  const HWND strip = CaptionStrip(session, target);
  EXPECT_NE(strip, nullptr) << testing::DescribeFrame(session, target);
  if (!strip) return Colour{};
  EXPECT_TRUE(testing::MakeForeground(other));
  bool reached = false;
  Colour previous = CaptionGlass(strip);
  // Settled: two readings a maintenance pass apart agree.
  const Colour inactive = GlassBecomes(strip, other, [&](const Colour& c) {
    testing::PumpFor(100);
    const bool same = std::abs(c.Light() - previous.Light()) < 1;
    previous = CaptionGlass(strip);
    return same && std::abs(previous.Light() - c.Light()) < 1;
  }, &reached);
  EXPECT_TRUE(reached) << "the inactive glass keeps changing: " << inactive;
  EXPECT_TRUE(testing::MakeForeground(target));
  const Colour active =
      GlassBecomes(strip, target, [&](const Colour& c) { return c.Light() < inactive.Light() - 30; }, &reached);
  EXPECT_TRUE(reached) << testing::WindowText(target) << ": the active glass " << active
                       << " is not darker than the inactive " << inactive;
  return active;
}

TEST_F(ProgramLookTest, EachFrameShowsTheTintOfItsLook) {
  const HWND other = plain_->window;
  // The skin as drawn: a blue-grey glass.
  const Colour skin = ActiveGlass(*session_, untinted_->window, other);
  EXPECT_GT(skin.b, skin.r) << skin;
  // The program's rule at full strength: the glass is the tint colour
  // within its alpha, nothing of the skin's own colour left. So its blue
  // is the mean alpha of the glass there.
  const Colour blue = ActiveGlass(*session_, blue_->window, other);
  EXPECT_TRUE(blue.r < 1 && blue.g < 1 && blue.b > 30) << blue;
  const double alpha = blue.b;
  // The settings' tint: 60 percent of C03000 within the glass's alpha over
  // 40 percent of the skin.
  const Colour tinted = ActiveGlass(*session_, tinted_->window, other);
  const Colour expected{0.4 * skin.r + 0.6 * 0xC0 * alpha / 255, 0.4 * skin.g + 0.6 * 0x30 * alpha / 255,
                        0.4 * skin.b};
  EXPECT_NEAR(tinted.r, expected.r, 3) << "tinted " << tinted << ", expected " << expected << ", skin " << skin;
  EXPECT_NEAR(tinted.g, expected.g, 3) << "tinted " << tinted << ", expected " << expected << ", skin " << skin;
  EXPECT_NEAR(tinted.b, expected.b, 3) << "tinted " << tinted << ", expected " << expected << ", skin " << skin;
}

TEST_F(ProgramLookTest, AClassRuleTakesBlurFromOneFrameWhileTheOthersKeepIt) {
  for (const Program* p : {tinted_, untinted_, blue_, plain_}) {
    const std::vector<HWND> strips = StripsOnceInPlace(*session_, p->window);
    ASSERT_EQ(strips.size(), 4u) << testing::DescribeFrame(*session_, p->window);
    EXPECT_EQ(VisibleBackdrops(*session_, strips).size(), p == plain_ ? 0u : 4u)
        << testing::WindowText(p->window) << ": " << testing::DescribeFrame(*session_, p->window);
  }
}

TEST_F(ProgramLookTest, ActiveAndInactiveGlassSwapWhenTheForegroundChanges) {
  const HWND first = tinted_->window;
  const HWND second = blue_->window;
  ASSERT_TRUE(testing::MakeForeground(first));
  const HWND firstStrip = CaptionStrip(*session_, first);
  const HWND secondStrip = CaptionStrip(*session_, second);
  ASSERT_TRUE(firstStrip && secondStrip);
  // Settled: the first active, the second not.
  bool reached = false;
  const Colour firstActive =
      GlassBecomes(firstStrip, first, [](const Colour& c) { return c.r > c.b + 20; }, &reached);
  ASSERT_TRUE(reached) << firstActive;
  const Colour secondInactive =
      GlassBecomes(secondStrip, first, [](const Colour& c) { return c.r > 5; }, &reached);
  ASSERT_TRUE(reached) << "the inactive blue glass is not paler: " << secondInactive;

  for (int round = 0; round < 2; ++round) {
    const bool secondInFront = round == 0;
    const HWND front = secondInFront ? second : first;
    ASSERT_TRUE(testing::MakeForeground(front));
    // Both frames change: the one that lost the foreground turns paler
    // (lighter, less colourful), the one that won it takes its full colour.
    const std::function<bool(const Colour&)> firstWanted =
        secondInFront ? std::function<bool(const Colour&)>([&](const Colour& c) {
          return c.Light() > firstActive.Light() + 30 && c.Chroma() < firstActive.Chroma();
        })
                      : [&](const Colour& c) {
                          return std::abs(c.r - firstActive.r) < 3 && std::abs(c.b - firstActive.b) < 3;
                        };
    const Colour a = GlassBecomes(firstStrip, front, firstWanted, &reached);
    EXPECT_TRUE(reached) << "round " << round << ", first frame: " << a << " (active " << firstActive << ")";
    const Colour b = GlassBecomes(secondStrip, front, [&](const Colour& c) {
      return secondInFront ? c.r < 1 && c.g < 1 && c.b > 30 : std::abs(c.r - secondInactive.r) < 3;
    }, &reached);
    EXPECT_TRUE(reached) << "round " << round << ", second frame: " << b << " (inactive " << secondInactive << ")";
  }
}

// Plain glass in the settings, blur for one window class by its rule: that
// frame alone lies over the blurred desktop, which the screen cache then
// keeps under it (a cache that never ran leaves a backdrop black).
TEST(BlurByRule, OneFrameBlursWhileTheSettingsChoosePlainGlass) {
  testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false, 0,
                         "$class_look=BlurryPuppet|blur:1;\r\n");
  ClarivexSession session(testing::InstalledProgramFolder());
  ASSERT_TRUE(session.Started());
  const Program blurry = StartProgram("puppet.exe", "Blurry", "BlurryPuppet", 100, 200);
  const Program plain = StartProgram("puppet.exe", "Plain", "PuppetWindow", 560, 200);
  ASSERT_TRUE(blurry.window && plain.window);
  for (HWND target : {blurry.window, plain.window}) ASSERT_TRUE(testing::BecomesDecorated(session, target));
  const std::vector<HWND> strips = StripsOnceInPlace(session, blurry.window);
  const std::vector<HWND> plainStrips = StripsOnceInPlace(session, plain.window);
  ASSERT_EQ(strips.size(), 4u) << testing::DescribeFrame(session, blurry.window);
  ASSERT_EQ(plainStrips.size(), 4u) << testing::DescribeFrame(session, plain.window);
  EXPECT_TRUE(VisibleBackdrops(session, plainStrips).empty());
  std::vector<HWND> backdrops;
  ASSERT_TRUE(testing::PumpUntil([&] { return (backdrops = VisibleBackdrops(session, strips)).size() == 4; },
                                 kPaintAllowanceMs));

  // Without a compositor the strips hide what lies below them: they step
  // aside, and the caption's backdrop is read where it lies above the target.
  for (HWND strip : strips) ShowWindow(strip, SW_HIDE);
  const RECT b = testing::WindowRect(backdrops[0]);
  const RECT t = testing::WindowRect(blurry.window);
  const RECT probe{(b.left + b.right) / 2, b.top + 2, (b.left + b.right) / 2 + 8, std::min(b.top + 6, t.top)};
  std::uint32_t sum = 0;
  const bool shown = testing::PumpUntil(
      [&] {
        sum = 0;
        for (const std::uint32_t p : testing::ScreenPixels(probe)) sum += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF);
        return sum > 0;
      },
      kPaintAllowanceMs);
  for (HWND strip : strips) ShowWindow(strip, SW_SHOWNA);
  EXPECT_TRUE(shown) << "the caption's backdrop stays black";
}

// Glass that follows the system's colour: the active caption's colour here
// (Wine composes no desktop and has no window colour).
//
// Under Wine a running process keeps the system colours it first read, and
// SetSysColors from another process neither reaches it nor is stored
// (measured: the other process gets WM_SYSCOLORCHANGE, but GetSysColor
// there still answers the old colour, and "Control Panel\Colors" keeps
// the old value). A process reads the colours when it starts: so the colour
// is stored before the start, as the control panel stores it. Wine looks
// first in a volatile copy of that key, which its theme fills in the first
// session of a new prefix (then the stored value alone is never read): where
// that copy exists, it gets the colour too.
class StoredValue {
 public:
  StoredValue(HKEY key, const char* name) : key_(key), name_(name) {
    char value[64] = "";
    DWORD size = sizeof value;
    had_ = RegQueryValueExA(key_, name_, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
    saved_ = value;
  }
  StoredValue(const StoredValue&) = delete;
  StoredValue& operator=(const StoredValue&) = delete;
  ~StoredValue() {
    if (had_) {
      Set(saved_);
    } else {
      RegDeleteValueA(key_, name_);
    }
  }
  bool Set(const std::string& text) const {
    return RegSetValueExA(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
  }
  std::string Get() const {
    char value[64] = "";
    DWORD size = sizeof value;
    RegQueryValueExA(key_, name_, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    return value;
  }

 private:
  HKEY key_;
  const char* name_;
  bool had_ = false;
  std::string saved_;
};

class FollowSystemTest : public ::testing::Test {
 protected:
  static constexpr const char* kColoursKey = "Control Panel\\Colors";
  static constexpr const char* kWineSessionColoursKey = "Software\\Wine\\Temporary System Parameters\\Control Panel\\Colors";

  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kColoursKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_,
                              nullptr),
              ERROR_SUCCESS);
    stored_ = std::make_unique<StoredValue>(key_, "ActiveTitle");
    ASSERT_TRUE(stored_->Set("0 160 0"));
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kWineSessionColoursKey, 0, KEY_READ | KEY_WRITE, &sessionKey_) ==
        ERROR_SUCCESS) {
      sessionStored_ = std::make_unique<StoredValue>(sessionKey_, "ActiveTitle");
      ASSERT_TRUE(sessionStored_->Set("0 160 0"));
    }
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false, 0,
                           "$tint_follow_system=1;\r\n$tint_strength=100;\r\n");
    session_ = std::make_unique<ClarivexSession>(testing::InstalledProgramFolder());
    ASSERT_TRUE(session_->Started());
    program_ = StartProgram("puppet.exe", "Follows", "PuppetWindow", 200, 200);
    ASSERT_TRUE(program_.window);
    ASSERT_TRUE(testing::BecomesDecorated(*session_, program_.window));
    ASSERT_TRUE(testing::MakeForeground(program_.window));
  }
  void TearDown() override {
    program_ = Program{};
    session_.reset();
    sessionStored_.reset();
    stored_.reset();
    if (sessionKey_ != nullptr) RegCloseKey(sessionKey_);
    if (key_ != nullptr) RegCloseKey(key_);
  }

  HKEY key_ = nullptr;
  HKEY sessionKey_ = nullptr;
  std::unique_ptr<StoredValue> stored_;
  std::unique_ptr<StoredValue> sessionStored_;
  std::unique_ptr<ClarivexSession> session_;
  Program program_;
};

TEST_F(FollowSystemTest, TheFramesTakeTheSystemsCaptionColour) {
  const HWND strip = CaptionStrip(*session_, program_.window);
  ASSERT_NE(strip, nullptr) << testing::DescribeFrame(*session_, program_.window);
  bool reached = false;
  const Colour seen =
      GlassBecomes(strip, program_.window, [](const Colour& c) { return c.g > 30 && c.r < 1 && c.b < 1; }, &reached);
  EXPECT_TRUE(reached) << "not the caption's green (" << stored_->Get() << "): " << seen;
}

}  // namespace
}  // namespace clarivex
