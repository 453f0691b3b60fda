#pragma once

#include <cstdint>
#include <string_view>

// The legacy 32-bit string hash that keys the string and scenario tables and
// several composed-key tables, and the asset loader's bundle index. The table
// files store only this value, so it must match bit for bit: two lanes that
// start at 5381, the text's UTF-16 units alternating between them (h = h*33
// ^ unit), the first U+0000 unit ending the input, and h1 + h2 * 1566083941
// as the result. The empty text gives 371857150, "abc" 1099313834.
class LegacyStringHash {
 public:
  // `text` is UTF-8; it is hashed as its UTF-16 units.
  static std::int32_t Get(std::string_view text);
  static std::int32_t Get(std::u16string_view text);
};
