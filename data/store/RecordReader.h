#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/store/NullableString.h"
#include "data/store/RecordError.h"

static_assert(std::endian::native == std::endian::little, "row records are little-endian");

// Reads the parts of one row record: the member count byte, little-endian
// numbers, one-byte bools, strings in either of their two forms and the
// counts of collections. Every read is bounded by the bytes handed in; a
// read past them fails with the record errors of the format.
class RecordReader {
 public:
  static constexpr std::uint8_t kNullObject = 255;

  RecordReader(const std::uint8_t* data, std::size_t length) : data_(data), length_(length) {}

  std::uint8_t ReadByte() {
    Need(1);
    return data_[pos_++];
  }
  std::int32_t ReadInt32() { return ReadFixed<std::int32_t>(); }
  std::uint32_t ReadUInt32() { return ReadFixed<std::uint32_t>(); }
  std::int64_t ReadInt64() { return ReadFixed<std::int64_t>(); }
  float ReadFloat() { return ReadFixed<float>(); }
  double ReadDouble() { return ReadFixed<double>(); }
  bool ReadBool() { return ReadByte() != 0; }

  NullableString ReadString();

  // A collection count: -1 for none, 0 or more otherwise; a count below -1,
  // or one larger than the bytes left after it, fails.
  std::int32_t ReadCount();

  // Copies n values of fixed size straight out of the record.
  template <typename T>
  void ReadRaw(T* out, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    Need(bytes);
    if (bytes) std::memcpy(out, data_ + pos_, bytes);
    pos_ += bytes;
  }

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return length_ - pos_; }

  // Fails when a record carries more members than its class has.
  static void CheckMemberCount(std::string_view className, int classMembers, int recordMembers);
  [[noreturn]] static void ThrowLengthHeader(std::int64_t length);
  [[noreturn]] static void ThrowSequenceEnd();

 private:
  void Need(std::size_t bytes) const {
    if (bytes > length_ - pos_) ThrowSequenceEnd();
  }
  template <typename T>
  T ReadFixed() {
    Need(sizeof(T));
    T v;
    std::memcpy(&v, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }

  const std::uint8_t* data_;
  std::size_t length_;
  std::size_t pos_ = 0;
};
