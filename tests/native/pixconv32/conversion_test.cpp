// PNG in, BMP bytes out: the whole conversion of one file.
#include <gtest/gtest.h>

#include <png.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/premultiply_row.h"
#include "pixconv32/core/zpng_operation.h"
#include "png_fixture.h"
#include "temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian 32-bit value from four bytes starting at `at`, which must leave at + 3
// inside b. The top byte is widened to uint32_t before its shift of 24 so that a byte of 0x80 or
// more does not land in an int's sign bit. Example: the bytes 54, 0, 0, 0 give 54.
std::uint32_t le32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// Each test gets its own temporary folder and one ZpngOperation. Every convert call in a test
// reuses that operation, so fields such as passCount and bitDepth describe the latest read.
class ConversionTest : public ::testing::Test {
 protected:
  // Converts picture through a PNG file and returns the BMP file's bytes.
  Bytes convert(const PngPicture& picture, const std::string& name = "in.png") {
    // The order matters: fill_bitmap works on the rows that read_png_file left in op, and
    // save_bmp_file writes the op.bitmap that fill_bitmap built. EXPECT is used rather than ASSERT
    // because gtest's ASSERT cannot return from a function that returns Bytes. A failed step still
    // returns the bytes on disk, and the caller's size checks then fail.
    write_png(dir / name, picture);
    EXPECT_EQ(op.read_png_file((dir / name).c_str()), PngReadStatus::Ok) << op.lastError;
    EXPECT_EQ(op.fill_bitmap(), FillStatus::Ok);
    // The output is named after its input, so two converts in one test with different names never
    // overwrite each other's files.
    const auto out = dir / (name + ".bmp");
    const SaveResult saved = save_bmp_file(op.bitmap, out.string());
    EXPECT_TRUE(saved.ok) << saved.error;
    return read_bytes(out);
  }

  TempDir dir;
  ZpngOperation op;
};

// A pixel as it goes into the PNG and the four bytes the BMP must hold for it: blue, green, red,
// alpha, with the colours premultiplied.
struct PixelCase {
  std::array<std::uint8_t, 4> rgba;
  std::array<std::uint8_t, 4> bgra;
};

TEST_F(ConversionTest, PremultipliesEachPixelByIntegerDivision) {
  // The division truncates rather than rounds. Take the first case: blue is 1*128/255 = 0, green
  // is 128*128/255 = 64.25, giving 64, and red is 255*128/255 = 128. The second case gives blue
  // 254*200/255 = 199.2 and red 100*200/255 = 78.4, which become 199 and 78.
  const PixelCase cases[] = {
      {{255, 128, 1, 128}, {0, 64, 128, 128}},
      {{100, 200, 254, 200}, {199, 156, 78, 200}},
      {{12, 34, 56, 255}, {56, 34, 12, 255}},   // opaque keeps its colour
      {{255, 255, 255, 0}, {0, 0, 0, 0}},       // transparent is all zero
      {{90, 17, 201, 0}, {0, 0, 0, 0}},
      {{255, 255, 255, 1}, {1, 1, 1, 1}},
      {{254, 254, 254, 254}, {253, 253, 253, 254}},  // 64516 / 255 = 253.003
  };
  PngPicture picture;
  // One pixel for each case, laid out side by side in a single row.
  picture.width = static_cast<std::uint32_t>(std::size(cases));
  for (const auto& c : cases) picture.data.insert(picture.data.end(), c.rgba.begin(), c.rgba.end());

  const Bytes bmp = convert(picture);

  // The file is the header plus four bytes per pixel. Any 32-bit row is already a multiple of four
  // bytes, so no row padding appears.
  ASSERT_EQ(bmp.size(), kBmpHeaderSize + 4 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Bytes got(bmp.begin() + kBmpHeaderSize + 4 * i, bmp.begin() + kBmpHeaderSize + 4 * i + 4);
    EXPECT_EQ(got, Bytes(cases[i].bgra.begin(), cases[i].bgra.end())) << "pixel " << i;
  }
}

// The row is converted several pixels at a time: every colour with every
// alpha, in each of the three colour places, and rows of every length up to
// a few whole steps, with nothing written past the row's end.
TEST(PremultiplyRow, GivesEveryColourAndAlphaTheIntegerDivisionAndStopsAtTheRowsEnd) {
  // Builds 65536 pixels, with alpha in the outer loop and colour in the inner one. Red runs
  // through every value and green runs through them backwards. Blue, colour*7 taken mod 256, also
  // takes every value once per alpha because 7 is odd.
  std::vector<std::uint8_t> rgba;
  for (unsigned alpha = 0; alpha < 256; ++alpha) {
    for (unsigned colour = 0; colour < 256; ++colour) {
      const auto c = static_cast<std::uint8_t>(colour);
      rgba.insert(rgba.end(), {c, static_cast<std::uint8_t>(255 - colour), static_cast<std::uint8_t>(colour * 7),
                               static_cast<std::uint8_t>(alpha)});
    }
  }
  const std::size_t pixels = rgba.size() / 4;
  // The output holds one pixel more than the input, filled with 0xEE. A byte still 0xEE after the
  // row's end shows that nothing was written there.
  std::vector<std::uint8_t> bgra(rgba.size() + 4, 0xEE);
  premultiply_row(rgba.data(), bgra.data(), pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* in = &rgba[4 * i];
    // The expected bytes are built in BGRA order. The uint8 operands are promoted to int, so the
    // largest product, 255*255 = 65025, cannot overflow before the division.
    const std::uint8_t expected[4] = {static_cast<std::uint8_t>(in[2] * in[3] / 255),
                                      static_cast<std::uint8_t>(in[1] * in[3] / 255),
                                      static_cast<std::uint8_t>(in[0] * in[3] / 255), in[3]};
    ASSERT_EQ(0, std::memcmp(&bgra[4 * i], expected, 4)) << "colour " << int{in[0]} << ", alpha " << int{in[3]};
  }
  EXPECT_EQ(bgra[4 * pixels], 0xEE) << "written past the row";

  // Lengths 0 to 13 start at pixel 1000 rather than at the buffer's start, and each result is
  // checked against the full-row result above. Length 0 must leave row[0] untouched.
  for (std::size_t length = 0; length <= 13; ++length) {
    std::vector<std::uint8_t> row(4 * length + 4, 0xEE);
    premultiply_row(&rgba[4 * 1000], row.data(), length);
    EXPECT_EQ(0, std::memcmp(row.data(), &bgra[4 * 1000], 4 * length)) << length << " pixels";
    EXPECT_EQ(row[4 * length], 0xEE) << length << " pixels: written past the row";
  }
}

TEST_F(ConversionTest, WritesHeaderAndRowsBottomUp) {
  PngPicture picture;
  picture.width = 3;
  picture.height = 2;
  picture.data = {
      1, 2, 3, 255,   4, 5, 6, 255,   7, 8, 9, 255,     // top row
      10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255,  // bottom row
  };
  const Bytes bmp = convert(picture);

  // The header is 54 bytes and the pixels add 4 * 3 * 2 = 24 bytes.
  ASSERT_EQ(bmp.size(), 54u + 4 * 3 * 2);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  // The header fields are checked in order. First come the file's total size, the reserved words
  // and the pixel offset of 54. Then the 40-byte info header follows with width 3 and a positive
  // height of 2, which is what marks the rows as bottom-up. After that come 1 plane, 32 bits per
  // pixel, no compression, 24 bytes of image, and zero for resolutions and colour counts.
  EXPECT_EQ(le32(bmp, 2), bmp.size());
  EXPECT_EQ(le32(bmp, 6), 0u);  // both reserved words
  EXPECT_EQ(le32(bmp, 10), 54u);
  EXPECT_EQ(le32(bmp, 14), 40u);
  EXPECT_EQ(le32(bmp, 18), 3u);
  EXPECT_EQ(le32(bmp, 22), 2u);
  EXPECT_EQ(bmp[26] | (bmp[27] << 8), 1);
  EXPECT_EQ(bmp[28] | (bmp[29] << 8), 32);
  EXPECT_EQ(le32(bmp, 30), 0u);
  EXPECT_EQ(le32(bmp, 34), 24u);
  EXPECT_EQ(le32(bmp, 38), 0u);
  EXPECT_EQ(le32(bmp, 42), 0u);
  EXPECT_EQ(le32(bmp, 46), 0u);
  EXPECT_EQ(le32(bmp, 50), 0u);
  // The PNG's bottom row comes first and each pixel is reversed to BGRA. All alphas are 255, so
  // the colours pass unchanged.
  const Bytes pixels(bmp.begin() + 54, bmp.end());
  EXPECT_EQ(pixels, (Bytes{12, 11, 10, 255, 15, 14, 13, 255, 18, 17, 16, 255,  //
                           3, 2, 1, 255, 6, 5, 4, 255, 9, 8, 7, 255}));
}

TEST_F(ConversionTest, InterlacedImageGivesTheSameBitmap) {
  PngPicture plain;
  plain.width = 13;
  plain.height = 11;
  plain.data = patterned_rgba(13, 11);
  PngPicture interlaced = plain;
  interlaced.interlaced = true;

  const Bytes fromPlain = convert(plain, "plain.png");
  // Adam7 interlacing reads in seven passes and a plain image reads in one. The counter reports
  // only the read just made.
  EXPECT_EQ(op.passCount, 1);
  const Bytes fromInterlaced = convert(interlaced, "interlaced.png");
  EXPECT_EQ(op.passCount, 7);

  EXPECT_EQ(fromPlain.size(), 54u + 4 * 13 * 11);
  EXPECT_EQ(fromInterlaced, fromPlain);
}

// PNG stores each 16-bit sample high byte first. Only if the reduction keeps the high byte and
// drops the low one does the output match the 8-bit conversion, since i * 97 gives low bytes both
// above and below 0x80.
TEST_F(ConversionTest, SixteenBitRgbaIsReducedToEightBits) {
  PngPicture eight;
  eight.width = 5;
  eight.height = 3;
  eight.data = patterned_rgba(5, 3);
  PngPicture sixteen = eight;
  sixteen.bitDepth = 16;
  sixteen.data.clear();
  // High byte as in the 8-bit image, low byte noise that must not matter.
  for (std::size_t i = 0; i < eight.data.size(); ++i) {
    sixteen.data.push_back(eight.data[i]);
    sixteen.data.push_back(static_cast<std::uint8_t>(i * 97));
  }
  const Bytes expected = convert(eight, "eight.png");
  const Bytes got = convert(sixteen, "sixteen.png");
  // bitDepth reports the file's depth, 16, even though the bitmap is 8 bits per channel.
  EXPECT_EQ(op.bitDepth, 16);
  EXPECT_EQ(got, expected);
}

TEST_F(ConversionTest, ImagesWithoutRgbaAreDecodedButNotConverted) {
  struct Case {
    const char* name;
    int colorType;
    int bitDepth;
    std::size_t bytesPerRow;
  };
  // bytesPerRow is 4 pixels times channels times bytes per sample. Grey 8 gives 4, grey 16 gives 8
  // and grey-alpha gives 8. RGB gives 12 and RGB 16 gives 24. A 1-bit palette row of 4 bits rounds
  // up to 1 byte.
  const Case cases[] = {
      {"grey", PNG_COLOR_TYPE_GRAY, 8, 4},     {"grey16", PNG_COLOR_TYPE_GRAY, 16, 8},
      {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 8}, {"rgb", PNG_COLOR_TYPE_RGB, 8, 12},
      {"rgb16", PNG_COLOR_TYPE_RGB, 16, 24},   {"palette", PNG_COLOR_TYPE_PALETTE, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PngPicture picture;
    picture.width = 4;
    picture.height = 2;
    picture.colorType = c.colorType;
    picture.bitDepth = c.bitDepth;
    picture.data.assign(c.bytesPerRow * 2, 0x5a);
    const auto path = dir / (std::string(c.name) + ".png");
    write_png(path, picture);
    ASSERT_EQ(op.read_png_file(path.c_str()), PngReadStatus::Ok) << op.lastError;
    EXPECT_EQ(op.colorType, c.colorType);
    // These formats decode, but filling the bitmap refuses them and leaves it empty with width 0.
    EXPECT_EQ(op.fill_bitmap(), FillStatus::NotRgba);
    EXPECT_EQ(op.bitmap.width, 0u);
    EXPECT_TRUE(op.bitmap.empty());
  }
}

TEST_F(ConversionTest, RejectsFilesThatAreNotWholePngs) {
  PngPicture good;
  good.width = 8;
  good.height = 8;
  good.data = patterned_rgba(8, 8);
  write_png(dir / "good.png", good);
  const Bytes png = read_bytes(dir / "good.png");
  const std::size_t ihdr = chunk_offset(png, "IHDR");
  const std::size_t idat = chunk_offset(png, "IDAT");

  Bytes badHeaderCrc = png;
  // chunk_offset points at the chunk's length field. The length and the type take 8 bytes, and
  // IHDR's data takes 13 more before its CRC starts.
  badHeaderCrc[ihdr + 8 + 13] ^= 0xff;  // first byte of IHDR's CRC
  Bytes badDataCrc = png;
  badDataCrc[idat + 8] ^= 0x01;  // a byte of the compressed data
  // Keeps everything up to IDAT's length, its type and its first six bytes of compressed data, so
  // the stream stops mid-chunk.
  Bytes cutData(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(idat + 8 + 6));
  Bytes bmpFile(54, 0);
  bmpFile[0] = 'B';
  bmpFile[1] = 'M';
  const std::string text = "not a picture at all\r\n";

  struct Case {
    const char* name;
    Bytes bytes;
    PngReadStatus expected;
  };
  // The first four cases fail the 8-byte signature: text, a BMP's start, seven bytes and nothing
  // at all. The rest have a correct signature and break later, which counts as damage rather than
  // as not being a PNG.
  const Case cases[] = {
      {"text.png", Bytes(text.begin(), text.end()), PngReadStatus::NotPng},
      {"bitmap.png", bmpFile, PngReadStatus::NotPng},
      {"short.png", Bytes(png.begin(), png.begin() + 7), PngReadStatus::NotPng},
      {"empty.png", Bytes{}, PngReadStatus::NotPng},
      {"signature-only.png", Bytes(png.begin(), png.begin() + 8), PngReadStatus::Damaged},
      {"bad-header-crc.png", badHeaderCrc, PngReadStatus::Damaged},
      {"bad-data-crc.png", badDataCrc, PngReadStatus::Damaged},
      {"cut-data.png", cutData, PngReadStatus::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Re-reading the good file first fills op.rows. That gives the emptiness check below something
    // to catch if a failed read left the rows in place.
    ASSERT_EQ(op.read_png_file((dir / "good.png").c_str()), PngReadStatus::Ok);
    write_bytes(dir / c.name, c.bytes);
    EXPECT_EQ(op.read_png_file((dir / c.name).c_str()), c.expected);
    EXPECT_TRUE(op.rows.empty()) << "rows of the previous read must not survive a failure";
  }
  EXPECT_EQ(op.read_png_file((dir / "missing.png").c_str()), PngReadStatus::CannotOpen);
}

TEST_F(ConversionTest, SaveReplacesWholeFilesAndLeavesNothingOnFailure) {
  PngPicture picture;
  picture.width = 2;
  picture.height = 2;
  picture.data = patterned_rgba(2, 2);
  write_png(dir / "a.png", picture);
  ASSERT_EQ(op.read_png_file((dir / "a.png").c_str()), PngReadStatus::Ok);
  ASSERT_EQ(op.fill_bitmap(), FillStatus::Ok);

  // A longer file already stands at the target name. After saving, its size must be exactly the
  // header plus 2 * 2 * 4 bytes, so none of the old 1000 bytes may remain.
  write_bytes(dir / "a.BMP", Bytes(1000, 0xee));
  ASSERT_TRUE(save_bmp_file(op.bitmap, (dir / "a.BMP").string()).ok);
  EXPECT_EQ(read_bytes(dir / "a.BMP").size(), 54u + 16);

  const SaveResult failed = save_bmp_file(op.bitmap, (dir / "no-such-folder" / "a.BMP").string());
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("a.BMP"), std::string::npos) << failed.error;

  // Only the two files remain: no temporary file is left beside them.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.BMP", "a.png"}));
}

// A PNG chunk: length, type, data, CRC. `declared` overrides the length
// field, for chunks that claim more than they hold.
Bytes chunk(const char* type, const Bytes& data, std::uint32_t declared) {
  // The length and CRC are big-endian. zlib's crc32 seeded with 0 covers the type and data but not
  // the length. A false `declared` length therefore still comes with a CRC that is correct for the
  // bytes actually present.
  Bytes out;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(declared >> shift));
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(crc >> shift));
  return out;
}

Bytes chunk(const char* type, const Bytes& data) {
  return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

// The IHDR data is 13 bytes: width and height, four big-endian bytes each, then the five single
// bytes below.
Bytes rgba_header(std::uint32_t width, std::uint32_t height) {
  Bytes data;
  for (const std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  data.insert(data.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, not interlaced
  return chunk("IHDR", data);
}

// An opaque grey picture's image data: each row a filter byte and pixels.
Bytes grey_image_data(std::uint32_t width, std::uint32_t height) {
  // Each row starts with filter byte 0, which means no filter. zlib's compress produces the zlib
  // stream that IDAT holds, and size is shrunk to the length actually written.
  Bytes raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), {0x80, 0x80, 0x80, 0xff});
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  return chunk("IDAT", packed);
}

Bytes png_of(std::initializer_list<Bytes> chunks) {
  // The eight-byte PNG signature comes first, then the given chunks. IEND is always appended last.
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  const Bytes end = chunk("IEND", {});
  out.insert(out.end(), end.begin(), end.end());
  return out;
}

// Declared sizes beyond anything a skin needs are refused from the header,
// with nothing of that size allocated or read: a few bytes that claim
// 100000 x 100000 pixels, or a text chunk of 2 GB. Sizes a skin can have
// still convert.
TEST_F(ConversionTest, RefusesDeclaredSizesNoSkinNeeds) {
  const Bytes text(100, 'x');
  // bigText really holds one byte over the chunk limit. The 2 GB case only claims its size and
  // holds 100 bytes.
  const Bytes bigText(kMaxChunkBytes + 1, 'x');
  struct Case {
    const char* name;
    Bytes bytes;
    PngReadStatus expected;
    const char* reason;  // in libpng's message
  };
  // Each side is refused at kMaxSkinSide + 1 and accepted at exactly kMaxSkinSide. The refused
  // headers are paired with a 1 x 1 data chunk because the read must stop at the header.
  const Case cases[] = {
      {"huge.png", png_of({rgba_header(100000, 100000), grey_image_data(1, 1)}), PngReadStatus::Damaged, "IHDR"},
      {"wide.png", png_of({rgba_header(kMaxSkinSide + 1, 1), grey_image_data(1, 1)}), PngReadStatus::Damaged, "IHDR"},
      {"tall.png", png_of({rgba_header(1, kMaxSkinSide + 1), grey_image_data(1, 1)}), PngReadStatus::Damaged, "IHDR"},
      {"2gb-text.png", png_of({rgba_header(1, 1), chunk("tEXt", text, 0x7ffffff0u), grey_image_data(1, 1)}),
       PngReadStatus::Damaged, "too large"},
      {"big-text.png", png_of({rgba_header(1, 1), chunk("tEXt", bigText), grey_image_data(1, 1)}),
       PngReadStatus::Damaged, "too large"},
      // Found by fuzzing: an IHDR whose length field claims 50 MB. The
      // refusal leaves libpng by longjmp, which must not skip a destructor.
      {"long-header.png",
       Bytes{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x03, 0x00, 0x28, 0x2b, 0x49, 0x48, 0x44, 0x52, 0x00,
             0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x89, 0x50, 0x4e, 0xff, 0xff, 0x00, 0x08, 0x08, 0x00, 0x04, 0x00},
       PngReadStatus::Damaged, "too large"},
      {"widest.png", png_of({rgba_header(kMaxSkinSide, 1), grey_image_data(kMaxSkinSide, 1)}), PngReadStatus::Ok, ""},
      {"tallest.png", png_of({rgba_header(1, kMaxSkinSide), grey_image_data(1, kMaxSkinSide)}), PngReadStatus::Ok, ""},
      {"with-text.png", png_of({rgba_header(2, 2), chunk("tEXt", text), grey_image_data(2, 2)}), PngReadStatus::Ok, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(dir / c.name, c.bytes);
    EXPECT_EQ(op.read_png_file((dir / c.name).c_str()), c.expected) << op.lastError;
    // For the accepted cases the reason is empty, and find("") returns 0. The check therefore
    // passes for them whatever lastError holds.
    EXPECT_NE(op.lastError.find(c.reason), std::string::npos) << op.lastError;
    if (c.expected == PngReadStatus::Ok) {
      EXPECT_EQ(op.fill_bitmap(), FillStatus::Ok);
    }
  }
}

}  // namespace
