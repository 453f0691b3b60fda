/*
 * Gives each key a bit of its own, so that a set of keys fits in one 32-bit value, with the
 * operators and the zero test that a scoped enum lacks by itself.
 */
#pragma once

#include <cstdint>

// A set of pad keys as bits.
enum class BitKeyFlag : std::uint32_t {
  None = 0,
  A = 0x1,
  B = 0x2,
  X = 0x4,
  Y = 0x8,
  L = 0x10,
  R = 0x20,
  LEFT = 0x40,
  RIGHT = 0x80,
  UP = 0x100,
  DOWN = 0x200,
  START = 0x400,
  SELECT = 0x800,
  TOUCH = 0x1000,
  DSFOLD = 0x2000,
  TOUCH_R = 0x4000,
};

constexpr BitKeyFlag operator|(BitKeyFlag a, BitKeyFlag b) {
  return static_cast<BitKeyFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr BitKeyFlag operator&(BitKeyFlag a, BitKeyFlag b) {
  return static_cast<BitKeyFlag>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr BitKeyFlag operator^(BitKeyFlag a, BitKeyFlag b) {
  return static_cast<BitKeyFlag>(static_cast<std::uint32_t>(a) ^ static_cast<std::uint32_t>(b));
}
// This also sets the bits that name no key, so ~A is 0xFFFFFFFE; combine it with & before asking
// Any.
constexpr BitKeyFlag operator~(BitKeyFlag a) { return static_cast<BitKeyFlag>(~static_cast<std::uint32_t>(a)); }
constexpr bool Any(BitKeyFlag a) { return static_cast<std::uint32_t>(a) != 0; }
