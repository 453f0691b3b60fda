#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads little-endian values from a byte buffer; a read past the end fails
// and leaves the position where it was.
class ArcadeByteCursor {
 public:
  explicit ArcadeByteCursor(const std::vector<std::uint8_t>& bytes, std::size_t pos = 0) : bytes_(bytes), pos_(pos) {}

  std::size_t pos() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  bool Has(std::size_t n) const { return pos_ <= bytes_.size() && bytes_.size() - pos_ >= n; }

  bool U8(std::uint8_t& out);
  bool I16(std::int16_t& out);
  bool U16(std::uint16_t& out);
  bool I32(std::int32_t& out);
  bool Bytes(std::size_t n, std::string& out);
  bool Skip(std::size_t n);
  void Seek(std::size_t pos) { pos_ = pos; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_;
};
