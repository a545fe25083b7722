// Fuzzes the converter's core on arbitrary file contents: decode with libpng,
// premultiply into the bitmap, write the BMP file. Whatever the bytes, the
// core must answer with a status, never crash, read out of bounds or ask for
// more memory than a skin can need; a picture it accepts must be written
// whole, as 54 + 4 * W * H bytes.
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pixconv32/core/bitmap32_file.h"
#include "pixconv32/core/zpng_operation.h"

namespace {

// The core reads files by name: the input goes into one in-memory file,
// reached through its /proc name, and the BMP into a private folder.
struct Scratch {
  int input = -1;
  std::string inputPath;
  std::string outputPath;

  Scratch() {
    input = memfd_create("png-input", 0);
    if (input < 0) std::abort();
    inputPath = "/proc/self/fd/" + std::to_string(input);
    char folder[] = "/tmp/png-convert-fuzzer-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    outputPath = std::string(folder) + "/out.BMP";
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Scratch& s = scratch();
  if (ftruncate(s.input, 0) != 0 || pwrite(s.input, data, size, 0) != static_cast<ssize_t>(size)) std::abort();

  // One object serves every input, as one serves every file of a run.
  static ZpngOperation op;
  if (op.read_png_file(s.inputPath.c_str()) != PngReadStatus::Ok) return 0;
  if (op.width > kMaxSkinSide || op.height > kMaxSkinSide) std::abort();
  if (op.fill_bitmap() != FillStatus::Ok) return 0;

  const SaveResult saved = save_bmp_file(op.bitmap, s.outputPath);
  if (!saved.ok) std::abort();
  struct stat written;
  if (stat(s.outputPath.c_str(), &written) != 0 ||
      static_cast<std::uint64_t>(written.st_size) != kBmpHeaderSize + std::uint64_t{4} * op.width * op.height) {
    std::abort();
  }
  return 0;
}
