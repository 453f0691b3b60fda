#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Network {

// A registry key: the first `length` characters of `array` spell the
// agent's name, '#' and the message id in decimal ("FIELD#3"). Keys stored
// in the registry own an array of exactly their length; lookup keys point
// into a reused scratch buffer.
struct CharArrayKey {
  const char* array = nullptr;
  int length = 0;
  std::shared_ptr<const char[]> owned;

  // A copy that owns an array of exactly its length.
  CharArrayKey Own() const;
};

// Compares registry keys by their characters.
class CharArrayComparer {
 public:
  static bool Equals(const CharArrayKey& x, const CharArrayKey& y);
  // 0 for an absent array; else 17, then hash * 31 + character for each of
  // the first `length` characters, in wrapping signed 32-bit arithmetic.
  static std::int32_t GetHashCode(const CharArrayKey& key);

  bool operator()(const CharArrayKey& x, const CharArrayKey& y) const { return Equals(x, y); }
  std::size_t operator()(const CharArrayKey& key) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(GetHashCode(key)));
  }
};

}  // namespace Network
