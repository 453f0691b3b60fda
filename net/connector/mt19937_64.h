#pragma once

#include <array>
#include <cstdint>

// The 64-bit Mersenne Twister MT19937-64, its raw values exactly those of
// the published reference, brought into a range: results are
// _min + (x mod _max) when _max is not 0, else x. The 624 words hold two
// blocks of 312: the one being handed out and the one it was made from.
class mt19937_64 {
 public:
  static constexpr int _nx = 312;
  static constexpr int _mx = 156;

  mt19937_64(std::uint64_t seed, std::uint64_t min, std::uint64_t max) : _min(min), _max(max) { _Init(seed); }

  std::uint64_t Next();
  // Puts the generator at the start of the sequence of the seed.
  void _Init(std::uint64_t seed);

 private:
  void _Refill_upper();
  void _Refill_lower();
  void Refill(int base);
  static std::uint64_t _Check(std::uint64_t temp) { return (temp & 1) ? 0xB5026F5AA96619E9ULL : 0; }

  std::array<std::uint64_t, 2 * _nx> _ax{};
  int _idx = _nx;
  std::uint64_t _min;
  std::uint64_t _max;
};
