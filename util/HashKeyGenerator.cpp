/*
 * Reduces a UTF-8 text to ASCII, hashes those bytes and upper-cases the hex digest. Texts that
 * differ only in which non-ASCII characters stand at the same places therefore share a key.
 */
#include "util/HashKeyGenerator.h"

#include <cctype>

#include "engine/io/Hash.h"
#include "util/StringHelpers.h"

namespace QXUT {

std::string HashKeyGenerator::AsciiBytes(std::string_view input) {
  std::string out;
  for (std::size_t i = 0; i < input.size();) {
    unsigned char c = static_cast<unsigned char>(input[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // One "?" per character: skip the continuation bytes of a sequence.
    std::size_t len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    out += '?';
    // A sequence cut short at the end carries i past the size, which just ends the loop.
    i += len;
  }
  return out;
}

std::string HashKeyGenerator::CreateMD5(std::string_view input) { return StringHelpers::Upper(engine::Hash::Md5Hex(AsciiBytes(input))); }

std::string HashKeyGenerator::CreateSHA256(std::string_view input) {
  return StringHelpers::Upper(engine::Hash::Sha256Hex(AsciiBytes(input)));
}

}  // namespace QXUT
