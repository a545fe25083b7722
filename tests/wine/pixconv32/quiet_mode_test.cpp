// pixconv32 run unattended, as the main program runs it at every start: the
// files it writes, its exit statuses and its error boxes.
#include <gtest/gtest.h>

#include <array>

#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/zpng_operation.h"
#include "program_folder_copy.h"
#include "wine_test_support.h"

namespace {

using clarivex::testing::AnswerMessageBox;
using clarivex::testing::ChildProcess;
using clarivex::testing::MessageBoxText;
using clarivex::testing::TopLevelWindowsOf;
using clarivex::testing::WaitForMessageBox;
using clarivex::testing::WindowText;
using Bytes = std::vector<std::uint8_t>;

// Upper bound for every wait on the converter, its window or its box.
constexpr DWORD kTimeoutMs = 60000;

// 2 x 2: the worked pixels on top, an opaque and a transparent one below.
PngPicture WorkedPixels() {
  PngPicture picture;
  picture.width = 2;
  picture.height = 2;
  picture.data = {255, 128, 1, 128, 100, 200, 254, 200, 10, 20, 30, 255, 200, 100, 50, 0};
  return picture;
}

// The BMP of WorkedPixels, byte for byte.
Bytes WorkedPixelsBmp() {
  Bytes bmp = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
               40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 16, 0, 0, 0,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes pixels = {30, 20, 10, 255, 0, 0, 0, 0,         // bottom row first
                        0, 64, 128, 128, 199, 156, 78, 200};  // then the top row
  bmp.insert(bmp.end(), pixels.begin(), pixels.end());
  return bmp;
}

PngPicture Rgb() {
  PngPicture picture;
  // Colour type 2 is PNG truecolour with no alpha channel; the converter reports it with a box and
  // skips it.
  picture.colorType = 2;
  picture.data = {1, 2, 3};
  return picture;
}

class QuietMode : public ::testing::Test {
 protected:
  // Runs "pixconv32 quiet" from another working directory and returns its
  // exit status; a message box that appears is answered only by the test.
  std::optional<DWORD> RunQuiet(const char* arguments = "quiet") {
    // EXPECT instead of ASSERT because gtest's ASSERT cannot return from a function that returns a
    // value; a failed start is reported and the wait still runs.
    ChildProcess converter(CommandLine(folder, arguments), "", SW_HIDE);
    EXPECT_TRUE(converter.Started());
    return converter.WaitForExit(kTimeoutMs);
  }

  // Starts the run, expects one message box with this text (and no other
  // window of the converter visible), answers it and returns the exit status.
  std::optional<DWORD> RunExpectingBox(const std::string& textStart) {
    ChildProcess converter(CommandLine(folder, "quiet"), "", SW_HIDE);
    // Without a box the run cannot be answered, so nullopt is returned and the caller's status
    // comparison fails.
    HWND box = WaitForMessageBox(converter.Id(), kTimeoutMs);
    EXPECT_NE(box, nullptr) << "no message box";
    if (!box) return std::nullopt;
    // rfind at position 0 tests for a prefix, so the expected start "Error!" also matches a text
    // beginning "Error!!!".
    EXPECT_EQ(MessageBoxText(box).rfind(textStart, 0), 0u) << MessageBoxText(box);
    EXPECT_EQ(WindowText(box), "PixConvert32");
    // Every other top-level window of the process must stay hidden; the box is the only thing an
    // unattended run may show.
    for (HWND window : TopLevelWindowsOf(converter.Id())) {
      if (window != box && IsWindowVisible(window)) ADD_FAILURE() << "visible window " << WindowText(window);
    }
    // Answered before the wait, because the converter is still held by its box until someone
    // answers it.
    AnswerMessageBox(box);
    return converter.WaitForExit(kTimeoutMs);
  }

  ProgramFolder folder;
};

TEST_F(QuietMode, ConvertsEveryPngOfTheSourceFolderIntoTheOutputFolder) {
  // Line 2 with and without its trailing backslash names the same folder.
  for (const char* outputLine : {"out\\bmp", "out\\bmp\\"}) {
    SCOPED_TRACE(outputLine);
    folder.WriteText("pixconv32_config", std::string("Skin\r\n") + outputLine + "\r\n");
    // A folder whose name ends in .png must not be taken for a picture.
    folder.MakeFolder("Skin\\sub.png");
    folder.MakeFolder("out\\bmp");
    folder.WritePng("Skin\\GlassForm.png", WorkedPixels());
    folder.WritePng("Skin\\upper.PNG", WorkedPixels());
    folder.WritePng("Skin\\mixed.Png", WorkedPixels());
    folder.WritePng("Skin\\.png", WorkedPixels());
    folder.WritePng("Skin\\kept.png.bak", WorkedPixels());
    // With .png.bak and .pn, the extension must be exactly .png in some case; both stay
    // unconverted.
    folder.WritePng("Skin\\short.pn", WorkedPixels());
    folder.WriteText("Skin\\readme.txt", "not a picture\r\n");
    folder.WriteText("out\\bmp\\mixed.BMP", std::string(500, 'x'));  // replaced whole

    EXPECT_EQ(RunQuiet(), 0u);

    // The extension matches in any case, and the output name always ends in upper-case .BMP;
    // ".png" gives ".BMP".
    EXPECT_EQ(folder.Names("out\\bmp"),
              (std::vector<std::string>{".BMP", "GlassForm.BMP", "mixed.BMP", "upper.BMP"}));
    for (const char* name : {".BMP", "GlassForm.BMP", "mixed.BMP", "upper.BMP"}) {
      EXPECT_EQ(read_bytes(folder / ("out\\bmp\\" + std::string(name))), WorkedPixelsBmp()) << name;
    }
    // Removed so the second pass starts with no outputs; the sources stay and are written again.
    std::filesystem::remove_all(folder / "out");
  }
}

// The skin set of each other density lies in a subfolder of the sources
// named for it; its bitmaps go into the same subfolder of the output. Any
// other subfolder, and one named for 96 dpi (whose set is the folder
// itself), is left alone.
TEST_F(QuietMode, EachDensitysSetGoesIntoTheSameSubfolderOfTheOutput) {
  folder.WriteText("pixconv32_config", "Skin\r\nout\\bmp\r\n");
  folder.MakeFolder("out\\bmp");
  // "96dpi" and "extra" are made too, so the test shows that they produce nothing.
  for (const char* set : {"144dpi", "120DPI", "extra", "96dpi"}) folder.MakeFolder(std::string("Skin\\") + set);
  folder.WritePng("Skin\\GlassForm.png", WorkedPixels());
  folder.WritePng("Skin\\144dpi\\GlassForm.png", WorkedPixels());
  folder.WritePng("Skin\\120DPI\\TextGlow.png", WorkedPixels());
  folder.WritePng("Skin\\extra\\Other.png", WorkedPixels());
  folder.WritePng("Skin\\96dpi\\Other.png", WorkedPixels());

  EXPECT_EQ(RunQuiet(), 0u);

  // Sorted by byte value, so "120DPI" comes before "144dpi" and both come before "GlassForm.BMP".
  EXPECT_EQ(folder.Names("out\\bmp"), (std::vector<std::string>{"120DPI", "144dpi", "GlassForm.BMP"}));
  EXPECT_EQ(folder.Names("out\\bmp\\144dpi"), (std::vector<std::string>{"GlassForm.BMP"}));
  EXPECT_EQ(folder.Names("out\\bmp\\120DPI"), (std::vector<std::string>{"TextGlow.BMP"}));
  EXPECT_EQ(read_bytes(folder / "out\\bmp\\144dpi\\GlassForm.BMP"), WorkedPixelsBmp());
  EXPECT_EQ(read_bytes(folder / "out\\bmp\\120DPI\\TextGlow.BMP"), WorkedPixelsBmp());
}

TEST_F(QuietMode, CapitalQuietOpensTheWindowInstead) {
  folder.WriteText("pixconv32_config", "Skin\r\nout\r\n");
  folder.MakeFolder("Skin");
  folder.MakeFolder("out");
  folder.WritePng("Skin\\a.png", WorkedPixels());
  // Upper case is not taken as the quiet switch: the window opens normally and converts nothing
  // until told to.
  ChildProcess converter(CommandLine(folder, "QUIET"), "", SW_SHOWNORMAL);
  HWND form = clarivex::testing::WaitForTopLevel("TForm1", nullptr, converter.Id(), kTimeoutMs);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(clarivex::testing::PumpUntil([&] { return IsWindowVisible(form) != FALSE; }, kTimeoutMs));
  EXPECT_FALSE(GetWindowLongPtrA(form, GWL_EXSTYLE) & WS_EX_LAYERED) << "the window must be opaque";
  PostMessageA(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(converter.WaitForExit(kTimeoutMs), 0u);
  EXPECT_TRUE(folder.Names("out").empty());
}

// No configuration file is written, so the sources are read from, and the bitmap written into, the
// program's own folder.
TEST_F(QuietMode, WithoutConfigurationConvertsItsOwnFolderInPlace) {
  folder.WritePng("a.png", WorkedPixels());
  EXPECT_EQ(RunQuiet(), 0u);
  EXPECT_EQ(read_bytes(folder / "a.BMP"), WorkedPixelsBmp());
}

TEST_F(QuietMode, AnUnreadablePngShowsErrorBoxAndEndsWithStatus3) {
  PngPicture good;
  good.width = 4;
  good.height = 4;
  good.data = patterned_rgba(4, 4);
  folder.WritePng("good.png", good);
  // A valid PNG is written and read back to get bytes to damage; it is then removed so only the
  // broken copies are in the source folder.
  const Bytes png = read_bytes(folder / "good.png");
  std::filesystem::remove(folder / "good.png");
  Bytes badCrc = png;
  // In the PNG chunk layout, 8 + 13 steps over the 4-byte length, the 4-byte type and the 13-byte
  // IHDR body, onto the chunk's CRC, provided chunk_offset gives the chunk's start.
  badCrc[chunk_offset(png, "IHDR") + 8 + 13] ^= 0xff;
  // The first 10 bytes of the IDAT chunk are kept, so the file ends partway through that chunk.
  const Bytes cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(chunk_offset(png, "IDAT") + 10));
  const std::string text = "plain text\r\n";

  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"text", Bytes(text.begin(), text.end())},
      {"shorter than a signature", Bytes(png.begin(), png.begin() + 5)},
      {"bad header checksum", badCrc},
      {"image data cut short", cut},
  };
  folder.WriteText("pixconv32_config", "Skin\r\nout\r\n");
  folder.MakeFolder("Skin");
  folder.MakeFolder("out");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_bytes(folder / "Skin\\broken.png", c.bytes);
    // Each case overwrites the same file name; a failed read ends the whole run with status 3.
    EXPECT_EQ(RunExpectingBox("Error!!!"), 3u);
    EXPECT_TRUE(folder.Names("out").empty()) << "nothing may be written for a failed read";
  }
}

TEST_F(QuietMode, AnImageWithoutAlphaShowsErrorAndIsSkipped) {
  folder.WriteText("pixconv32_config", "Skin\r\nout\r\n");
  folder.MakeFolder("Skin");
  folder.MakeFolder("out");
  folder.WritePng("Skin\\rgb.png", Rgb());
  folder.WritePng("Skin\\rgba.png", WorkedPixels());
  // A missing alpha channel still shows a box, but the run goes on and exits with 0; rgba.png is
  // still converted.
  EXPECT_EQ(RunExpectingBox("Error!"), 0u);
  EXPECT_EQ(folder.Names("out"), (std::vector<std::string>{"rgba.BMP"}));
}

TEST_F(QuietMode, ABitmapThatCannotBeWrittenEndsTheRunWithAnError) {
  // The output folder does not exist, and the run must not create it; the listing below checks
  // that.
  folder.WriteText("pixconv32_config", "Skin\r\nno such folder\r\n");
  folder.MakeFolder("Skin");
  folder.WritePng("Skin\\a.png", WorkedPixels());
  EXPECT_EQ(RunExpectingBox("Cannot create file"), 4u);
  EXPECT_EQ(folder.Names(""), (std::vector<std::string>{"Skin", "pixconv32.exe", "pixconv32_config"}));
}

TEST_F(QuietMode, AReadOnlyBitmapIsKeptAndEndsTheRunWithAnError) {
  folder.WriteText("pixconv32_config", "Skin\r\nout\r\n");
  folder.MakeFolder("Skin");
  folder.MakeFolder("out");
  folder.WritePng("Skin\\a.png", WorkedPixels());
  folder.WriteText("out\\a.BMP", "kept");
  const std::string bitmap = (folder / "out\\a.BMP").string();
  // The read-only flag makes the converter fail to create the file, which ends the run with status
  // 4.
  ASSERT_TRUE(SetFileAttributesA(bitmap.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(RunExpectingBox("Cannot create file"), 4u);
  EXPECT_EQ(read_bytes(folder / "out\\a.BMP"), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));
  // The old content stays and no partial or temporary file is left next to it.
  EXPECT_EQ(folder.Names("out"), (std::vector<std::string>{"a.BMP"})) << "a new file was left behind";
  // Cleared so the folder's destructor can delete the file.
  SetFileAttributesA(bitmap.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The program folder as installed: the shipped skin PNGs and configuration.
TEST_F(QuietMode, InstalledLayoutWritesTheSkinBitmaps) {
  const std::string built = clarivex::testing::ProgramFolder();
  std::filesystem::copy_file(built + "pixconv32_config", folder / "pixconv32_config");
  // Without copy_options::recursive, only the entries directly inside Skin are copied, not its
  // subfolders.
  std::filesystem::copy(built + "Skin", folder / "Skin");
  // The output folder named by the shipped configuration has to exist; a missing one ends the run
  // with status 4.
  folder.MakeFolder("RuntimeCache\\BmpGenerate");

  EXPECT_EQ(RunQuiet(), 0u);

  // Kept in sorted order because Names returns a sorted list; a new entry must go in its sorted
  // place.
  const std::vector<std::string> names = {"CloseButton", "CloseButtonGlow", "GlassForm",     "KeepOnTopButton",
                                          "Lighting_0",  "Lighting_1",      "MaxButton",     "MaxButtonGlow",
                                          "MinButton",   "MinButtonGlow",   "RollUpButton",  "TextGlow"};
  std::vector<std::string> expectedFiles;
  for (const auto& n : names) expectedFiles.push_back(n + ".BMP");
  EXPECT_EQ(folder.Names("RuntimeCache\\BmpGenerate"), expectedFiles);
  // The main program opens them in lower case: names match in any case.
  EXPECT_TRUE(std::filesystem::exists(folder / "RunTimeCache\\BmpGenerate\\glassform.bmp"));

  // The reference bitmaps are made in-process from the same PNGs by the converter's core library.
  ZpngOperation op;
  folder.MakeFolder("expected");
  for (const auto& n : names) {
    SCOPED_TRACE(n);
    ASSERT_EQ(op.read_png_file((folder / ("Skin\\" + n + ".png")).string().c_str()), PngReadStatus::Ok);
    ASSERT_EQ(op.fill_bitmap(), FillStatus::Ok);
    const std::string expected = (folder / ("expected\\" + n + ".bmp")).string();
    ASSERT_TRUE(save_bmp_file(op.bitmap, expected).ok);
    // Compared inside EXPECT_TRUE, so a mismatch reports the expression instead of dumping both
    // byte vectors.
    EXPECT_TRUE(read_bytes(folder / ("RuntimeCache\\BmpGenerate\\" + n + ".BMP")) == read_bytes(expected));
  }
}

}  // namespace
