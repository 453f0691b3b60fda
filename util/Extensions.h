#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// In-place list helpers.
class Extensions {
 public:
  // Fisher-Yates from the end with the shared generator (default seeding);
  // 0 or 1 elements draw nothing.
  template <typename T>
  static void Shuffle(std::vector<T>& values) {
    std::size_t n = values.size();
    while (n > 1) {
      --n;
      std::size_t k = Draw(n);
      std::swap(values[k], values[n]);
    }
  }

  static std::mt19937& rand() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
  }

 private:
  // Uniform in [0, n].
  static std::size_t Draw(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rand()); }
};
