#include "net/connector/mt19937_64.h"

namespace {

constexpr std::uint64_t kUpperMask = 0xFFFFFFFF80000000ULL;  // most significant 33 bits
constexpr std::uint64_t kLowerMask = 0x000000007FFFFFFFULL;  // least significant 31 bits

}  // namespace

void mt19937_64::_Init(std::uint64_t seed) {
  _ax[0] = seed;
  for (int i = 1; i < _nx; ++i) {
    const std::uint64_t w = _ax[i - 1];
    _ax[i] = 6364136223846793005ULL * (w ^ (w >> 62)) + static_cast<std::uint64_t>(i);
  }
  _idx = _nx;  // the seed block is the state, not output: the next block is made first
}

// Makes the 312 words that follow the block starting at `base` (0 or 312)
// into the other half. Word j of the new block is the recurrence over the
// old words j, j + 1 and j + 156, the last two running into the new block.
void mt19937_64::Refill(int base) {
  constexpr int n = 2 * _nx;
  for (int j = 0; j < _nx; ++j) {
    const int k = base + j;
    const std::uint64_t x = (_ax[k % n] & kUpperMask) | (_ax[(k + 1) % n] & kLowerMask);
    _ax[(k + _nx) % n] = _ax[(k + _mx) % n] ^ (x >> 1) ^ _Check(x);
  }
}

void mt19937_64::_Refill_upper() { Refill(0); }
void mt19937_64::_Refill_lower() { Refill(_nx); }

std::uint64_t mt19937_64::Next() {
  if (_idx == _nx) {
    _Refill_upper();
  } else if (_idx >= 2 * _nx) {
    _Refill_lower();
    _idx = 0;
  }
  std::uint64_t x = _ax[_idx++];
  x ^= (x >> 29) & 0x5555555555555555ULL;
  x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
  x ^= (x << 37) & 0xFFF7EEE000000000ULL;
  x ^= x >> 43;
  return _max != 0 ? _min + x % _max : x;
}
