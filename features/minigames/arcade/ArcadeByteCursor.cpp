/*
 * Each read checks that its full width is there before it touches anything, so a failed read
 * leaves the output as well as the position unchanged.
 */
#include "features/minigames/arcade/ArcadeByteCursor.h"

bool ArcadeByteCursor::U8(std::uint8_t& out) {
  if (!Has(1)) return false;
  out = bytes_[pos_++];
  return true;
}

bool ArcadeByteCursor::U16(std::uint16_t& out) {
  if (!Has(2)) return false;
  out = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return true;
}

// Reinterprets the unsigned value: FE FF reads as 0xFFFE and becomes -2.
bool ArcadeByteCursor::I16(std::int16_t& out) {
  std::uint16_t u = 0;
  if (!U16(u)) return false;
  out = static_cast<std::int16_t>(u);
  return true;
}

bool ArcadeByteCursor::I32(std::int32_t& out) {
  if (!Has(4)) return false;
  std::uint32_t u = 0;
  // Runs from the highest byte down: 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) u = (u << 8) | bytes_[pos_ + i];
  out = static_cast<std::int32_t>(u);
  pos_ += 4;
  return true;
}

bool ArcadeByteCursor::Bytes(std::size_t n, std::string& out) {
  if (!Has(n)) return false;
  out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return true;
}

bool ArcadeByteCursor::Skip(std::size_t n) {
  if (!Has(n)) return false;
  pos_ += n;
  return true;
}
