/*
 * Checks the random generator against std::mt19937_64, then the stream shared through the static
 * calls of DEZConnector, which repeats after 1000 draws. The tests of that stream call InitRandom
 * before they draw, so they do not depend on what ran earlier.
 */
#include "net/connector/SharedRandom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "net/connector/DEZConnector.h"
#include "net/connector/mt19937_64.h"

namespace {

TEST(RandomTest, RawValuesAreTheReferenceAcrossBlocks) {
  for (std::uint64_t seed : {0ULL, 5489ULL, 123456789ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    // A range of 0 to 0 gives the raw 64-bit values.
    mt19937_64 ours(seed, 0, 0);
    std::mt19937_64 reference(seed);
    // The reference engine keeps 312 words of state, so 2000 draws cross several refills.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.Next(), reference()) << "seed " << seed << " value " << i;
  }
  mt19937_64 def(5489, 0, 0);
  for (int i = 1; i < 10000; ++i) def.Next();
  EXPECT_EQ(def.Next(), 9981545732273789042ULL);  // the reference's 10,000th value
}

TEST(RandomTest, RangeAndReseed) {
  mt19937_64 g(42, 1, 10000);
  std::mt19937_64 reference(42);
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t v = g.Next();
    ASSERT_GE(v, 1u);
    ASSERT_LE(v, 10000u);
    // The range includes both ends: 1 + raw % 10000 runs from 1 to 10000.
    ASSERT_EQ(v, 1 + reference() % 10000);
  }
  g._Init(42);
  reference.seed(42);
  EXPECT_EQ(g.Next(), 1 + reference() % 10000);
}

std::vector<std::uint64_t> Draw(int n) {
  std::vector<std::uint64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(DEZConnector::NextRandom());
  return out;
}

TEST(RandomTest, StreamStartsOverEvery1000Draws) {
  DEZConnector::InitRandom(777, 0);
  const std::vector<std::uint64_t> first = Draw(1001);
  EXPECT_EQ(first[1000], first[0]);
  // The 1001st draw already used position 0 again, so this batch starts at position 1 and ends at
  // 999.
  const std::vector<std::uint64_t> second = Draw(999);
  EXPECT_EQ(second[0], first[1]);
  EXPECT_EQ(second[998], first[999]);
}

TEST(RandomTest, PositionSkipsDraws) {
  DEZConnector::InitRandom(99, 0);
  const std::vector<std::uint64_t> stream = Draw(20);
  DEZConnector::InitRandom(99, 10);
  EXPECT_EQ(DEZConnector::NextRandom(), stream[10]);
  // Seeding with the stream's own seed and position leaves it where it is.
  DEZConnector::InitRandom(5, 3);
  // a and b are the draws at positions 3 and 4; drawing a moves the stream to 4.
  const std::uint64_t a = DEZConnector::NextRandom();
  DEZConnector::InitRandom(5, 4);  // equal to the stream's state: nothing happens
  const std::uint64_t b = DEZConnector::NextRandom();
  DEZConnector::InitRandom(5, 3);
  EXPECT_EQ(DEZConnector::NextRandom(), a);
  EXPECT_EQ(DEZConnector::NextRandom(), b);
}

TEST(RandomTest, PositionPastTheCycleIsBoundedWork) {
  DEZConnector::InitRandom(3, 0);
  const std::vector<std::uint64_t> stream = Draw(1000);
  const auto start = std::chrono::steady_clock::now();
  DEZConnector::InitRandom(3, 0xFFFFFFFFFFFFFFFFULL);  // a server's -1
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Positions count modulo 1000: 2^64 - 1 leaves 615, and 2005 leaves 5.
  EXPECT_EQ(DEZConnector::NextRandom(), stream[0xFFFFFFFFFFFFFFFFULL % 1000]);
  DEZConnector::InitRandom(3, 2005);
  EXPECT_EQ(DEZConnector::NextRandom(), stream[5]);
}

}  // namespace
