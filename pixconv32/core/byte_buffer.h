// Bytes that are written before they are read: growing the buffer leaves the
// new bytes as they come from the allocator. A converted image is written
// over in full, so zero-filling it first (as a vector's resize does) would
// only cost time, a few milliseconds for the largest skin image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // A buffer of `size` bytes whose contents are undefined until written.
  // The memory is kept for later use; throws std::bad_alloc.
  void resize_uninitialised(std::size_t size) {
    if (size > capacity_) {
      bytes_.reset();
      capacity_ = 0;
      bytes_.reset(new std::uint8_t[size]);
      capacity_ = size;
    }
    size_ = size;
  }
  void clear() { size_ = 0; }

  std::uint8_t* data() { return bytes_.get(); }
  const std::uint8_t* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};
