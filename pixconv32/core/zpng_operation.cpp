#include "pixconv32/core/zpng_operation.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/premultiply_row.h"

namespace {

constexpr std::size_t kSignatureBytes = 8;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Owns libpng's read and info states; both are freed however the read ends.
struct PngReadState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string message;

  PngReadState() = default;
  PngReadState(const PngReadState&) = delete;
  PngReadState& operator=(const PngReadState&) = delete;
  ~PngReadState() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
};

// libpng's default handlers print to the standard error stream; the
// converter reports failures only through its own boxes, so keep the text.
void on_png_error(png_structp png, png_const_charp text) {
  auto* state = static_cast<PngReadState*>(png_get_error_ptr(png));
  state->message = text ? text : "";
  png_longjmp(png, 1);
}

// libpng only warns about a chunk longer than the limit set below, and then
// reads it anyway: a file that declares a 2 GB text chunk would have 2 GB
// allocated and read. That is no skin: refuse it like a damaged file.
// No object with a destructor may live here: png_error leaves by longjmp.
void on_png_warning(png_structp png, png_const_charp text) {
  static constexpr char kTooLarge[] = "chunk data is too large";
  constexpr std::size_t n = sizeof kTooLarge - 1;
  const std::size_t length = text ? std::strlen(text) : 0;
  if (length >= n && std::strcmp(text + length - n, kTooLarge) == 0) png_error(png, text);
}

// Everything between the recovery point and the end of the image. No object
// with a destructor lives in this frame, so libpng's longjmp skips nothing.
bool decode(PngReadState& state, std::FILE* file, ZpngOperation& op,
            std::vector<png_bytep>& rowPointers, bool& outOfMemory) {
  png_structp png = state.png;
  png_infop info = state.info;
  if (setjmp(png_jmpbuf(png))) return false;

  png_init_io(png, file);
  png_set_sig_bytes(png, static_cast<int>(kSignatureBytes));
  // Without limits a 69-byte file declaring 100000 x 100000 pixels asks for
  // 40 GB before a single pixel is read.
  png_set_user_limits(png, kMaxSkinSide, kMaxSkinSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, kMaxCachedChunks);
  png_read_info(png, info);

  op.width = png_get_image_width(png, info);
  op.height = png_get_image_height(png, info);
  op.colorType = png_get_color_type(png, info);
  op.bitDepth = png_get_bit_depth(png, info);

  // 16-bit channels would leave 8 bytes per pixel in a row that the
  // conversion reads as 4: reduce them to 8 bits.
  if (op.bitDepth == 16) png_set_strip_16(png);
  op.passCount = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  op.rowBytes = png_get_rowbytes(png, info);
  if (op.height != 0 && op.rowBytes > std::numeric_limits<std::size_t>::max() / op.height) {
    outOfMemory = true;
    return false;
  }
  try {
    op.rows.resize_uninitialised(op.rowBytes * op.height);
    rowPointers.resize(op.height);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
    return false;
  } catch (const std::length_error&) {
    outOfMemory = true;
    return false;
  }
  for (std::uint32_t y = 0; y < op.height; ++y) rowPointers[y] = op.rows.data() + y * op.rowBytes;

  png_read_image(png, rowPointers.data());
  return true;
}

}  // namespace

PngReadStatus ZpngOperation::read_png_file(const char* path) {
  // The buffers keep their memory for the next file of the run.
  rows.clear();
  rowBytes = 0;
  lastError.clear();

  FilePtr file(std::fopen(path, "rb"));
  if (!file) return PngReadStatus::CannotOpen;

  png_byte signature[kSignatureBytes];
  if (std::fread(signature, 1, kSignatureBytes, file.get()) != kSignatureBytes ||
      png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
    return PngReadStatus::NotPng;
  }

  PngReadState state;
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, on_png_error, on_png_warning);
  if (!state.png) return PngReadStatus::OutOfMemory;
  state.info = png_create_info_struct(state.png);
  if (!state.info) return PngReadStatus::OutOfMemory;

  std::vector<png_bytep> rowPointers;
  bool outOfMemory = false;
  if (!decode(state, file.get(), *this, rowPointers, outOfMemory)) {
    rows.clear();
    rowBytes = 0;
    lastError = outOfMemory ? "image too large for memory" : state.message;
    return outOfMemory ? PngReadStatus::OutOfMemory : PngReadStatus::Damaged;
  }
  return PngReadStatus::Ok;
}

FillStatus ZpngOperation::fill_bitmap() {
  bitmap.width = 0;
  bitmap.height = 0;
  bitmap.file.clear();
  // Only 8-bit RGBA rows hold the 4 bytes per pixel read below; the decoder
  // has already reduced 16-bit RGBA to that.
  if (colorType != PNG_COLOR_TYPE_RGB_ALPHA || rowBytes < std::size_t{width} * 4) {
    return FillStatus::NotRgba;
  }
  try {
    if (!allocate_bitmap(bitmap, width, height)) return FillStatus::OutOfMemory;
  } catch (const std::bad_alloc&) {
    return FillStatus::OutOfMemory;
  }

  for (std::uint32_t y = 0; y < height; ++y) premultiply_row(rows.data() + y * rowBytes, bitmap.scan_line(y), width);
  return FillStatus::Ok;
}
