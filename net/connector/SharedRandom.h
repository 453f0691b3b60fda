#pragma once

#include <cstdint>
#include <mutex>

#include "net/connector/mt19937_64.h"

// The random stream that the server reproduces: seeded with the server's
// seed and position, results 1..10,000, starting over from the seed every
// 1,000 draws. The connector holds the client's one (DEZConnector::InitRandom
// and NextRandom). Safe from any thread.
class SharedRandom {
 public:
  static constexpr std::uint64_t kCycle = 1000;

  void InitRandom(std::uint64_t seed, std::uint64_t seq);
  std::uint64_t NextRandom();

 private:
  std::mutex lock_;
  mt19937_64 _random{0, 1, 10000};
  std::uint64_t _random_seed = 0;
  std::uint64_t _random_seq = 0;
};
