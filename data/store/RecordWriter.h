#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/store/NullableString.h"

// Writes row records in the form the decoder reads: little-endian numbers,
// one-byte bools, counts, and strings in the UTF-16 form (or, when the writer
// is set to it, the UTF-8 form). The table builder produces every record of
// the static-data files with it.
class RecordWriter {
 public:
  enum class StringForm { Utf16, Utf8 };

  explicit RecordWriter(StringForm form = StringForm::Utf16) : form_(form) {}

  void WriteByte(std::uint8_t v) { bytes_.push_back(v); }
  void WriteInt32(std::int32_t v) { WriteFixed(v); }
  void WriteUInt32(std::uint32_t v) { WriteFixed(v); }
  void WriteInt64(std::int64_t v) { WriteFixed(v); }
  void WriteFloat(float v) { WriteFixed(v); }
  void WriteDouble(double v) { WriteFixed(v); }
  void WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }
  void WriteString(const NullableString& text);
  // -1 for none.
  void WriteCount(std::int32_t n) { WriteInt32(n); }

  template <typename T>
  void WriteRaw(const T* values, std::size_t n) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(values);
    bytes_.insert(bytes_.end(), p, p + n * sizeof(T));
  }

  StringForm Form() const { return form_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  template <typename T>
  void WriteFixed(T v) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &v, sizeof(T));
  }

  StringForm form_;
  std::vector<std::uint8_t> bytes_;
};
