#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace engine::testing {

// What the replay tests of the fuzz harnesses share: the seed corpus of a
// harness and inputs made from it by small random changes, so that the
// default build checks the harness's invariants on more than the seeds.
class FuzzReplay {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Harness = std::size_t (*)(const std::uint8_t* data, std::size_t size);

  struct Counts {
    std::size_t seeds = 0;
    std::size_t seedsAccepted = 0;  // the harness returned more than 0
    std::size_t mutated = 0;
    std::size_t mutatedAccepted = 0;
  };

  // Runs the harness on every seed of the folder, then on `mutations`
  // inputs made from random seeds. A broken invariant aborts inside.
  static Counts Run(const std::filesystem::path& dir, Harness harness, int mutations, std::uint32_t seed = 1) {
    Counts counts;
    const std::vector<Bytes> corpus = Corpus(dir);
    for (const Bytes& input : corpus) {
      ++counts.seeds;
      if (harness(input.data(), input.size()) > 0) ++counts.seedsAccepted;
    }
    if (corpus.empty()) return counts;
    std::mt19937 rng(seed);
    for (int i = 0; i < mutations; ++i) {
      const Bytes input = Mutate(corpus[rng() % corpus.size()], rng);
      ++counts.mutated;
      if (harness(input.data(), input.size()) > 0) ++counts.mutatedAccepted;
    }
    return counts;
  }

  // Every file of the folder, in name order.
  static std::vector<Bytes> Corpus(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<Bytes> out;
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
  }

  // What a replay test asks: at least `seeds` seeds, at least
  // `seedsAccepted` of them accepted, and some mutated inputs accepted too
  // (the harness reaches past its first checks).
  struct Expected {
    std::size_t seeds = 1;
    std::size_t seedsAccepted = 1;
    int mutations = 1000;
  };

  static void ExpectRuns(const std::filesystem::path& dir, Harness harness, const Expected& expected) {
    const Counts counts = Run(dir, harness, expected.mutations);
    EXPECT_GE(counts.seeds, expected.seeds) << dir;
    EXPECT_GE(counts.seedsAccepted, expected.seedsAccepted) << dir;
    EXPECT_EQ(counts.mutated, static_cast<std::size_t>(expected.mutations));
    EXPECT_GT(counts.mutatedAccepted, 0u) << dir;
  }

  // A few flipped bits, a changed byte, and sometimes a cut.
  static Bytes Mutate(Bytes input, std::mt19937& rng) {
    if (input.empty()) return input;
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < flips; ++i) input[rng() % input.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
    if (rng() % 2 == 0) input[rng() % input.size()] = static_cast<std::uint8_t>(rng());
    if (rng() % 3 == 0) input.resize(rng() % (input.size() + 1));
    return input;
  }
};

}  // namespace engine::testing
