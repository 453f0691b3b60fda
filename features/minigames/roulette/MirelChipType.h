#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The casino chips: the value of each type is the chip's value.
enum class MirelChipType : std::int64_t {
  CHIP_1 = 1,
  CHIP_2 = 2,
  CHIP_5 = 5,
  CHIP_10 = 10,
  CHIP_20 = 20,
  CHIP_25 = 25,
  CHIP_50 = 50,
  CHIP_100 = 100,
};

// The chip types in ascending and descending order of value, the type of a
// single chip of an amount (none for an amount that is no chip value) and
// the enumerator's name in lower case ("chip_25"), which names its template.
struct MirelChipTypes {
  static constexpr int kCount = 8;
  static constexpr std::array<MirelChipType, kCount> kAscending = {
      MirelChipType::CHIP_1,  MirelChipType::CHIP_2,  MirelChipType::CHIP_5,  MirelChipType::CHIP_10,
      MirelChipType::CHIP_20, MirelChipType::CHIP_25, MirelChipType::CHIP_50, MirelChipType::CHIP_100};
  static constexpr std::array<MirelChipType, kCount> kDescending = {
      MirelChipType::CHIP_100, MirelChipType::CHIP_50, MirelChipType::CHIP_25, MirelChipType::CHIP_20,
      MirelChipType::CHIP_10,  MirelChipType::CHIP_5,  MirelChipType::CHIP_2,  MirelChipType::CHIP_1};

  static std::optional<MirelChipType> OfAmount(std::int64_t amount);
  static std::string LowerName(MirelChipType type);
  static std::int64_t Value(MirelChipType type) { return static_cast<std::int64_t>(type); }
};
