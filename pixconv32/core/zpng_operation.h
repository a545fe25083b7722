// Decoding of one PNG skin image and its conversion into a premultiplied
// 32-bit picture. One object serves every file of a run, one after another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pixconv32/core/bitmap32.h"
#include "pixconv32/core/byte_buffer.h"

enum class PngReadStatus {
  Ok,
  CannotOpen,   // the file cannot be opened for reading
  NotPng,       // fewer than 8 bytes, or not the PNG signature
  Damaged,      // libpng refused the header or the image data
  OutOfMemory,  // the decoded image does not fit in memory
};

enum class FillStatus {
  Ok,
  NotRgba,      // colour type other than RGB with alpha: nothing converted
  OutOfMemory,
};

class ZpngOperation {
 public:
  // Header of the last file read, as the file states it.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t colorType = 0;
  std::uint8_t bitDepth = 0;
  int passCount = 0;  // 1, or 7 for an interlaced image

  // Decoded rows of the last read, top row first, each rowBytes long. An RGBA
  // image with 16 bits per channel is decoded to 8 bits per channel.
  std::size_t rowBytes = 0;
  ByteBuffer rows;

  // The picture of the last file converted: B, G, R premultiplied by A.
  Bitmap32 bitmap;

  // libpng's own text for the last failure, kept for diagnostics only.
  std::string lastError;

  // Decodes the whole file with libpng's sequential reader. On failure the
  // rows of the previous read are gone and nothing else changes. A file
  // larger than any skin can need (see kMaxSkinSide and kMaxChunkBytes) is
  // refused as Damaged as soon as its header says so, before anything of
  // that size is allocated or read.
  PngReadStatus read_png_file(const char* path);

  // Converts the decoded rows into bitmap. Only an RGBA image is converted;
  // anything else leaves bitmap empty.
  FillStatus fill_bitmap();
};

// The largest picture side a skin can need: the lighting image covers the
// largest screen the glass handles (80 cells of 96 pixels, plus 7).
constexpr std::uint32_t kMaxSkinSide = 8192;
// The largest chunk other than image data that a skin can need (text,
// colour profiles): skins carry none of any size.
constexpr std::uint32_t kMaxChunkBytes = 1u << 20;
// How many ancillary chunks libpng keeps (text, unknown chunks) at most.
constexpr std::uint32_t kMaxCachedChunks = 64;

