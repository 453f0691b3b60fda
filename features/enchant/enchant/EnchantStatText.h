#pragma once

#include <cstdint>
#include <string>

// The texts of an item stat on the enchant screens: its name and a value
// written with the stat's own number pattern (from the stat view rows).
class EnchantStatText {
 public:
  static std::string Name(std::int32_t stat);
  static std::string Value(std::int32_t stat, double value);
};
