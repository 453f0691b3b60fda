#include "net/connector/SharedRandom.h"

#include "engine/core/Log.h"

void SharedRandom::InitRandom(std::uint64_t seed, std::uint64_t seq) {
  // The stream repeats every 1,000 draws, so a position past that names the
  // same place as its remainder; taking it keeps a bad position from the
  // peer from making the caller draw without end.
  if (seq > kCycle) {
    engine::Log::Warning("DEZ", "random position {} is past the stream's cycle; taking {}", seq, seq % kCycle);
    seq %= kCycle;
  }
  std::lock_guard lock(lock_);
  if (seed == _random_seed && seq == _random_seq) return;
  _random._Init(seed);
  _random_seq = seq;
  _random_seed = seed;
  for (std::uint64_t i = 0; i < seq; ++i) _random.Next();
}

std::uint64_t SharedRandom::NextRandom() {
  std::lock_guard lock(lock_);
  if (_random_seq == kCycle) {
    _random._Init(_random_seed);
    _random_seq = 0;
  }
  ++_random_seq;
  return _random.Next();
}
