#pragma once

#include <string>
#include <string_view>

namespace QXUT {

// Hexadecimal digest keys of texts. The text is taken as ASCII: each
// character outside ASCII counts as "?", so these keys are for lookups, not
// for anything secret.
class HashKeyGenerator {
 public:
  // 32 upper-case hex digits.
  static std::string CreateMD5(std::string_view input);
  // 64 upper-case hex digits.
  static std::string CreateSHA256(std::string_view input);
  // The ASCII bytes of a UTF-8 text, "?" for every other character.
  static std::string AsciiBytes(std::string_view input);
};

}  // namespace QXUT
