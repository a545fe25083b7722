// clarivex.exe on a desktop at 144 dots per inch (150 %): the frame fits the
// larger native caption. Its strips, the target's clip and the caption
// buttons lie where the frame's geometry at 144 dpi puts them, and the
// caption's top band resizes as far down as that geometry says. Run in a
// prefix whose desktop is at 144 dpi (the test's fixture makes it).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "clarivex_session.h"
#include "common/event_mapping.h"
#include "common/win_handles.h"
#include "glass/frame_interaction.h"
#include "glass/frame_scale.h"
#include "glass/strip_layout.h"
#include "wine_test_support.h"

namespace clarivex {
namespace {

using testing::ChildProcess;
using testing::ClarivexSession;

constexpr int kDpi = 144;
constexpr DWORD kFrameAllowanceMs = 10000;

int DesktopDpi() {
  WindowDc screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

const glass::FrameGeometry& Geometry() {
  static const glass::FrameGeometry g = glass::FrameGeometryAt(kDpi);
  return g;
}

// The caption height as the desktop has it at this density.
int CaptionHeight() { return glass::CaptionHeightOf(GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXEDGE)); }

RECT ExpectedStrip(int index, const RECT& t) {
  const glass::LayoutTable layout = Geometry().StripLayout(CaptionHeight());
  const glass::Placement p = glass::StripPlacement(index, glass::ScreenRect{t.left, t.top, t.right, t.bottom},
                                                   layout[static_cast<std::size_t>(index)]);
  return RECT{p.left, p.top, p.left + p.width, p.top + p.height};
}

// Reddish: the close button's body, not the glass (blue-grey) nor the
// other buttons (light blue).
bool Red(std::uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return r > g + 50 && r > b + 50;
}

class DensityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::WriteSettings(testing::InstalledProgramFolder(), /*blur=*/false, /*lighting=*/false);
    session_ = new ClarivexSession(testing::InstalledProgramFolder());
  }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(DesktopDpi(), kDpi) << "the desktop is not at 144 dpi: the prefix was not prepared for it";
    ASSERT_TRUE(session_->Started()) << "the start sequence did not finish";
  }

  // The four visible strips of the program lying where the target's frame
  // belongs at 144 dpi, strip 0 to 3; waits until all four are there.
  static std::vector<HWND> FrameStrips(HWND target) {
    return testing::StripsWhere(*session_, target, ExpectedStrip, kFrameAllowanceMs);
  }

  static ClarivexSession* session_;
};

ClarivexSession* DensityTest::session_ = nullptr;

TEST_F(DensityTest, TheFrameItsClipAndItsButtonsFitTheLargerCaption) {
  ASSERT_GT(GetSystemMetrics(SM_CYCAPTION), 19) << "the native caption did not grow with the density";
  const auto puppet = testing::StartPuppet("Dense", 80, 120);
  ASSERT_NE(puppet.window, nullptr);
  const HWND target = puppet.window;
  ASSERT_TRUE(testing::BecomesDecorated(*session_, target));

  const auto strips = FrameStrips(target);
  ASSERT_EQ(strips.size(), 4u) << "no frame at the 144-dpi places around the target";

  // The clip: the native caption at this density, the side and bottom cuts grown.
  const RECT t = testing::WindowRect(target);
  const auto region = testing::WindowRegionBox(target);
  ASSERT_TRUE(region.has_value()) << "caption not clipped";
  const RegionRect clip = CaptionClipRect(t.right - t.left, t.bottom - t.top, GetSystemMetrics(SM_CYCAPTION),
                                          GetSystemMetrics(SM_CXEDGE), kDpi);
  EXPECT_EQ(region->left, clip.left);
  EXPECT_EQ(region->top, clip.top);
  EXPECT_EQ(region->right, clip.right);
  EXPECT_EQ(region->bottom, clip.bottom);

  // The close button: its red body lies in the 144-dpi button rectangle of
  // the caption strip, from the glass's right end at this density.
  const RECT s = testing::WindowRect(strips[0]);
  const glass::ButtonGeometry& close = Geometry().buttons[glass::kCloseButton];
  const RECT expected{s.right + close.left, s.top + close.top, s.right + close.left + close.width,
                      s.top + close.top + close.height};
  const RECT search{s.right - 200, s.top, s.right, s.bottom};
  RECT red{};
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        // The welcome notice, started with the program, may still come up
        // and take the activation: the button is red on an active caption.
        if (GetForegroundWindow() != target) testing::MakeForeground(target, 500);
        const auto pixels = testing::ScreenPixels(search);
        const int w = search.right - search.left;
        red = RECT{search.right, search.bottom, search.left, search.top};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
          if (!Red(pixels[i])) continue;
          const int x = search.left + static_cast<int>(i % static_cast<std::size_t>(w));
          const int y = search.top + static_cast<int>(i / static_cast<std::size_t>(w));
          red = RECT{std::min<LONG>(red.left, x), std::min<LONG>(red.top, y), std::max<LONG>(red.right, x + 1),
                     std::max<LONG>(red.bottom, y + 1)};
        }
        return red.left < red.right;
      },
      5000))
      << "no close button on the caption";
  // The body fills the sprite's width and starts at its top, inside an
  // outline and a bright rim that are not red (3 pixels at this density;
  // the 96-dpi place would be 43 pixels off); it ends a few rows above the
  // sprite frame's bottom (the frame holds its shadow).
  EXPECT_NEAR(red.left, expected.left, 4);
  EXPECT_NEAR(red.right, expected.right, 4);
  EXPECT_NEAR(red.top, expected.top, 4);
  EXPECT_LE(red.bottom, expected.bottom);
  EXPECT_GT(red.bottom, expected.top + close.height * 3 / 4);
}

// Pressing the caption just above where the 144-dpi top band ends (below
// where the 96-dpi band would end) and dragging up resizes the target from
// its top edge: its bottom stays, its top follows the pointer.
TEST_F(DensityTest, TheCaptionsTopBandResizesAsFarDownAsTheDensitySays) {
  // Lower left: away from the welcome notice in the middle of the screen.
  const auto puppet = testing::StartPuppet("Band", 60, 480);
  ASSERT_NE(puppet.window, nullptr);
  const HWND target = puppet.window;
  ASSERT_TRUE(testing::BecomesDecorated(*session_, target));
  const auto strips = FrameStrips(target);
  ASSERT_EQ(strips.size(), 4u);
  ASSERT_GT(Geometry().topBandEnd - 2, glass::kTopBandEnd) << "the band must reach below the 96-dpi band";

  const RECT before = testing::WindowRect(target);
  const RECT s = testing::WindowRect(strips[0]);
  // Left of the buttons, which take most of a 260-pixel caption at 150 %.
  const POINT from{s.left + 40, s.top + Geometry().topBandEnd - 2};
  ASSERT_LT(from.x, s.right + Geometry().buttons[glass::kMinimiseButton].left);
  std::string script = "mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1";
  for (int step = 1; step <= 6; ++step) {
    script += " sleep 0.05 mousemove " + std::to_string(from.x) + " " + std::to_string(from.y - 5 * step);
  }
  script += " sleep 0.1 mouseup 1";
  ASSERT_TRUE(testing::RunXdotool(script));
  EXPECT_TRUE(testing::PumpUntil([&] { return testing::WindowRect(target).top == before.top - 30; }, 3000))
      << "the top edge did not follow the pointer (top " << testing::WindowRect(target).top << ", was " << before.top
      << ")";
  EXPECT_EQ(testing::WindowRect(target).bottom, before.bottom) << "the window moved instead of growing";
}

}  // namespace
}  // namespace clarivex
