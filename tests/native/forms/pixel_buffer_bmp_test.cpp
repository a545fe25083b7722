#include "forms/pixel_buffer_bmp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/exceptions.h"

namespace forms {
namespace {

PixelBuffer Sample() {
  PixelBuffer p(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 4; ++c) p.Row(y)[4 * x + c] = static_cast<std::uint8_t>(10 * y + 3 * x + c);
  return p;
}

TEST(BmpFile, EncodesTheClassicLayoutAndDecodesItBack) {
  const PixelBuffer original = Sample();
  const auto file = EncodeBmp(original);
  ASSERT_EQ(file.size(), 54u + 4 * 3 * 2);
  EXPECT_EQ(file[28], 32);
  // Bottom-up: the first stored row is the image's last row.
  EXPECT_EQ(file[54], original.Row(1)[0]);
  const PixelBuffer back = DecodeBmp(file, "x.bmp");
  EXPECT_EQ(back.Bytes(), original.Bytes());
}

TEST(BmpFile, Reads24BitFilesAsOpaque) {
  // 1 x 2 image, rows padded to 4 bytes, bottom-up.
  std::vector<std::uint8_t> file = EncodeBmp(PixelBuffer(1, 2));
  file[28] = 24;
  file.resize(54 + 8);
  file[54] = 1, file[55] = 2, file[56] = 3;  // bottom row
  file[58] = 4, file[59] = 5, file[60] = 6;  // top row
  const PixelBuffer p = DecodeBmp(file, "x.bmp");
  EXPECT_EQ((std::vector<int>{p.Row(0)[0], p.Row(0)[1], p.Row(0)[2], p.Row(0)[3]}), (std::vector<int>{4, 5, 6, 255}));
  EXPECT_EQ(p.Row(1)[3], 255);
}

TEST(BmpFile, RejectsWhatIsNotAUsableBitmap) {
  const auto good = EncodeBmp(Sample());
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"truncated pixels", std::vector<std::uint8_t>(good.begin(), good.end() - 1)});
  auto badMagic = good;
  badMagic[0] = 'X';
  cases.push_back({"bad magic", badMagic});
  auto eightBit = good;
  eightBit[28] = 8;
  cases.push_back({"8 bit", eightBit});
  auto compressed = good;
  compressed[30] = 1;
  cases.push_back({"RLE", compressed});
  auto hugeOffset = good;
  hugeOffset[13] = 0x7f;
  cases.push_back({"offset beyond the end", hugeOffset});
  for (const auto& c : cases) {
    EXPECT_THROW(DecodeBmp(c.bytes, "x.bmp"), EInvalidGraphic) << c.what;
  }
}

TEST(BmpFile, SavingOverAnExistingFileReplacesItWhole) {
  const auto dir = std::filesystem::temp_directory_path() / "forms_bmp_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "a.bmp").string();
  // A neighbour whose name a fixed temporary name could take is not touched.
  std::ofstream(path + ".tmp") << "mine";
  SaveBmpFile(PixelBuffer(5, 5), path);
  SaveBmpFile(Sample(), path);
  EXPECT_EQ(LoadBmpFile(path).Bytes(), Sample().Bytes());
  EXPECT_EQ(ReadWholeFile(path + ".tmp"), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "the new file was left behind";
  std::filesystem::remove_all(dir);
}

TEST(BmpFile, MissingFilesAndUnwritableFoldersAreReported) {
  EXPECT_THROW(LoadBmpFile("/nonexistent/a.bmp"), EFOpenError);
  EXPECT_THROW(SaveBmpFile(Sample(), "/nonexistent/a.bmp"), EFCreateError);
}

}  // namespace
}  // namespace forms
