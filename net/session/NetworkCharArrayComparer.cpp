/*
 * Copies, compares and hashes registry keys by pointer and length, with no need for a terminating
 * zero.
 */
#include "net/session/NetworkCharArrayComparer.h"

#include <algorithm>
#include <cstring>

namespace Network {

CharArrayKey CharArrayKey::Own() const {
  CharArrayKey out;
  out.length = length;
  // At least one character is allocated, so an empty key keeps a non-null array; a null array
  // stays null, and the copy still equals its source.
  std::shared_ptr<char[]> copy(new char[static_cast<std::size_t>(std::max(length, 1))]);
  if (array && length > 0) std::memcpy(copy.get(), array, static_cast<std::size_t>(length));
  out.array = array ? copy.get() : nullptr;
  out.owned = std::move(copy);
  return out;
}

bool CharArrayComparer::Equals(const CharArrayKey& x, const CharArrayKey& y) {
  if (x.array == y.array && x.length == y.length) return true;
  if (!x.array || !y.array || x.length != y.length) return false;
  // Two empty keys at different addresses end here and are equal, as zero bytes are compared.
  return std::memcmp(x.array, y.array, static_cast<std::size_t>(x.length)) == 0;
}

std::int32_t CharArrayComparer::GetHashCode(const CharArrayKey& key) {
  if (!key.array) return 0;
  std::uint32_t hash = 17;  // unsigned arithmetic wraps like the signed 32-bit original
  for (int i = 0; i < key.length; ++i) {
    // The unsigned char cast keeps bytes above 127 positive on every platform.
    hash = hash * 31u + static_cast<std::uint32_t>(static_cast<unsigned char>(key.array[i]));
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace Network
