#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A 64-bit server id of four 16-bit parts: ID (lowest), Type, Idc and
// Domain (highest). Its text form is "Domain.Idc.Type.ID" in decimal. The
// value 0 means no server.
class SERVERID {
 public:
  SERVERID() = default;
  explicit SERVERID(std::uint64_t value) : value_(value) {}
  // From the text form; a text that does not parse gives 0 (and a log line).
  explicit SERVERID(std::string_view text);

  std::uint64_t Value() const { return value_; }
  void SetValue(std::uint64_t value) { value_ = value; }

  std::uint16_t ID() const { return Part(0); }
  std::uint16_t Type() const { return Part(1); }
  std::uint16_t Idc() const { return Part(2); }
  std::uint16_t Domain() const { return Part(3); }
  void SetID(std::uint16_t v) { SetPart(0, v); }
  void SetType(std::uint16_t v) { SetPart(1, v); }
  void SetIdc(std::uint16_t v) { SetPart(2, v); }
  void SetDomain(std::uint16_t v) { SetPart(3, v); }

  std::string strValue() const;
  // Four dot-separated decimal parts 0..65535 set Domain, Idc, Type and ID;
  // any other number of parts sets 0. A part that is not such a number is an
  // error: false, and the value is left as it was.
  bool SetstrValue(std::string_view text);

  bool operator==(const SERVERID& other) const { return value_ == other.value_; }

 private:
  std::uint16_t Part(int index) const { return static_cast<std::uint16_t>(value_ >> (16 * index)); }
  void SetPart(int index, std::uint16_t v) {
    const int shift = 16 * index;
    value_ = (value_ & ~(std::uint64_t{0xFFFF} << shift)) | (std::uint64_t{v} << shift);
  }

  std::uint64_t value_ = 0;
};
