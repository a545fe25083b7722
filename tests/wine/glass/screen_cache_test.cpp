// The screen cache on the real desktop: a marked cell is captured from the
// screen, blurred and lit into the cache image; the lighting image loads
// from its file or fails with the class library's errors.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "forms/exceptions.h"
#include "forms/pixel_buffer_bmp.h"
#include "glass/screen_cache.h"
#include "glass_fixture.h"
#include "synthetic_skin.h"

namespace clarivex {
namespace {

// A folder of its own as the current directory, with the lighting folder.
class LightingFolder {
 public:
  LightingFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    root_ = std::string(temp) + "glass_cache_test_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(root_.c_str(), nullptr);
    CreateDirectoryA((root_ + "\\RunTimeCache").c_str(), nullptr);
    CreateDirectoryA((root_ + "\\RunTimeCache\\BmpGenerate").c_str(), nullptr);
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(root_.c_str());
  }
  ~LightingFolder() {
    SetCurrentDirectoryA(previous_);
    for (int n : {0, 1, 2}) DeleteFileA(Path(n).c_str());
    RemoveDirectoryA((root_ + "\\RunTimeCache\\BmpGenerate").c_str());
    RemoveDirectoryA((root_ + "\\RunTimeCache").c_str());
    RemoveDirectoryA(root_.c_str());
  }
  std::string Path(int number) const {
    return root_ + "\\RunTimeCache\\BmpGenerate\\Lighting_" + std::to_string(number) + ".bmp";
  }

 private:
  std::string root_;
  char previous_[MAX_PATH];
};

class ScreenCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puppet_ = testing::StartTarget("Cache ground", 100, 100, 400, 300);
    ASSERT_NE(testing::WaitForTopLevel("PuppetWindow", "Cache ground", puppet_->Id(), 5000), nullptr);
    testing::PumpFor(300);
  }
  // The colour of a cache pixel (the fourth byte means nothing there).
  std::uint32_t Cached(int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(cache_.CacheBmp->Pixels().At(x, y)) & 0x00FFFFFFu;
  }
  // Cell (2, 2), screen 192-287, lies inside the puppet's white client area.
  void RefreshCell() {
    cache_.NextRound();
    cache_.MarkRegion(200, 200, 210, 210);
    cache_.RecomputeMarked();
  }

  forms::TComponent owner_{nullptr};
  LightingFolder folder_;
  ScreenCache cache_{&owner_};
  std::unique_ptr<testing::ChildProcess> puppet_;
};

// The bitmaps come with the first refresh: with blur off there is none, and
// the program holds no screen-sized bitmap.
TEST_F(ScreenCacheTest, SizesItselfByTheScreenOnItsFirstRefresh) {
  EXPECT_EQ(cache_.ScreenWidth, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(cache_.Columns, (cache_.ScreenWidth + 95) / 96);
  EXPECT_EQ(cache_.CacheBmp->Width(), 0);
  EXPECT_EQ(cache_.WorkBmp->Width(), 0);
  RefreshCell();
  EXPECT_EQ(cache_.CacheBmp->Width(), cache_.ScreenWidth);
  EXPECT_EQ(cache_.CacheBmp->Height(), cache_.ScreenHeight);
  EXPECT_EQ(cache_.WorkBmp->Width(), 106);
  EXPECT_EQ(cache_.ProbeBmp->Width(), cache_.Columns * 96);
}

// A run of marked cells is probed with one read of the screen: a change
// anywhere in the probed rows of any of them is seen, as with a read per cell.
TEST_F(ScreenCacheTest, OneProbeReadSeesEveryCellOfARun) {
  // Cells (1..3, 2) lie inside the puppet's white client area (100..500).
  const auto refreshRun = [&] {
    cache_.NoteScreenActivity();  // as the engine does for a window shown
    cache_.NextRound();
    cache_.MarkRegion(100, 200, 380, 210);
    cache_.RecomputeMarked();
  };
  refreshRun();
  EXPECT_EQ(Cached(300, 200), 0xFEFEFEu);
  // A black bar across the probe row that the next pass reads, in the last
  // cell of the run only.
  const int row = cache_.ProbeRow;
  HWND bar = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT,
                             300, 192 + row, 60, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(bar, nullptr);
  const DWORD deadline = GetTickCount() + 3000;
  while (Cached(330, 192 + row) == 0xFEFEFEu && GetTickCount() < deadline) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    cache_.ProbeRow = row;  // until the bar is on screen, probe its row again
    refreshRun();
  }
  EXPECT_LT(Cached(330, 192 + row), 0xFEFEFEu);
  EXPECT_EQ(Cached(200, 192 + row), 0xFEFEFEu) << "a cell without the bar was stored darker";
  DestroyWindow(bar);
}

TEST_F(ScreenCacheTest, AMarkedCellIsCapturedBlurredAndStoredOthersStayBlack) {
  RefreshCell();
  // Uniform white blurs to white with each byte's lowest bit cleared.
  EXPECT_EQ(Cached(192, 192), 0xFEFEFEu);
  EXPECT_EQ(Cached(287, 287), 0xFEFEFEu);
  EXPECT_EQ(Cached(288, 200), 0u) << "an unmarked cell was stored";
  EXPECT_EQ(cache_.ProbeRow, cache_.ProbeBand);
}

TEST_F(ScreenCacheTest, LightingLightsFromItsImageAndCountsPixelsOutsideItAsBlack) {
  // White light over a 250 x 250 image: screen pixel (x, y) takes the light
  // of image pixel (x + 4, y + 4).
  forms::SaveBmpFile(testing::Solid(250, 250, 0xFFFFFFFFu), folder_.Path(1));
  cache_.LightingNumber = 1;
  cache_.LightingEnabled = true;
  cache_.LoadLighting();
  RefreshCell();
  EXPECT_EQ(Cached(200, 200), 0xFDFDFDu) << "127 + 63 + 63";
  EXPECT_EQ(Cached(245, 245), 0xFDFDFDu);
  EXPECT_EQ(Cached(246, 246), 0xBEBEBEu) << "outside the image: 127 + 63 + 0";
}

TEST_F(ScreenCacheTest, LoadLightingThrowsTheClassLibraryErrorsAndKeepsTheOldImage) {
  forms::SaveBmpFile(testing::Solid(20, 10, 0xFF102030u), folder_.Path(0));
  cache_.LightingNumber = 0;
  cache_.LoadLighting();
  ASSERT_EQ(cache_.LightingBmp->Width(), 20);

  cache_.LightingNumber = 2;
  EXPECT_THROW(cache_.LoadLighting(), forms::EFOpenError);
  HANDLE file = CreateFileA(folder_.Path(2).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, "not a bitmap", 12, &written, nullptr);
  CloseHandle(file);
  EXPECT_THROW(cache_.LoadLighting(), forms::EInvalidGraphic);
  EXPECT_EQ(cache_.LightingBmp->Width(), 20);
}

}  // namespace
}  // namespace clarivex
