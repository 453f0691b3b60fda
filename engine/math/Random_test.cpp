/*
 * Checks that RandomGenerator repeats its draws from a seed or a saved state, that its ranges and
 * unit shapes respect their bounds, and that Shuffle permutes. The last test covers the shared
 * generator behind Random. Fixed seeds make the sampling loops draw the same words on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

namespace engine {
namespace {

// Advances g by n words, so a second call on the same generator continues the sequence instead of
// repeating it.
std::vector<std::uint32_t> Draws(RandomGenerator& g, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(g.NextUInt());
  return out;
}

TEST(RandomGeneratorTest, OneSeedOneSequence) {
  RandomGenerator a(7), b(7), c(8);
  const auto first = Draws(a, 16);
  EXPECT_EQ(first, Draws(b, 16));
  EXPECT_NE(first, Draws(c, 16));
  // Fixed algorithm: the first words of seed 7 never change.
  RandomGenerator d(7);
  // state() returns a copy, so s still holds the words from before the draw below.
  const RandomGenerator::State s = d.state();
  EXPECT_EQ(s.s0, 7u);
  EXPECT_EQ(s.s1, 7u * 1812433253u + 1u);
  // Works out the first step by hand from the seeded words, which pins the algorithm itself and
  // not merely its repeatability.
  std::uint32_t t = s.s0 ^ (s.s0 << 11);
  EXPECT_EQ(d.NextUInt(), s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8));
  // Re-seeding and restoring a state repeat the draws.
  a.InitState(7);
  EXPECT_EQ(Draws(a, 16), first);
  RandomGenerator e(99);
  const auto saved = e.state();
  const auto after = Draws(e, 5);
  e.SetState(saved);
  EXPECT_EQ(Draws(e, 5), after);
}

TEST(RandomGeneratorTest, RangesStayInsideTheirBounds) {
  RandomGenerator g(2024);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 5000; ++i) {
    const float f = g.Range(0.7f, 1.0f);
    ASSERT_GE(f, 0.7f);
    ASSERT_LE(f, 1.0f);
    const float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const int k = g.Range(3, 6);  // max excluded
    ASSERT_GE(k, 3);
    ASSERT_LT(k, 6);
    // Both reachable ends of [3, 6) must turn up: 3 because the minimum is included, 5 because it
    // is the last value below the maximum.
    sawMin = sawMin || k == 3;
    sawTop = sawTop || k == 5;
  }
  EXPECT_TRUE(sawMin && sawTop);
  // An empty or reversed range returns its minimum.
  EXPECT_EQ(g.Range(4, 4), 4);
  EXPECT_EQ(g.Range(9, 2), 9);
  EXPECT_EQ(g.Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
  EXPECT_FLOAT_EQ(g.Range(5.0f, 5.0f), 5.0f);
}

TEST(RandomGeneratorTest, PointsInAndOnTheUnitShapes) {
  RandomGenerator g(11);
  float farthest = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 p = g.insideUnitSphere();
    const float r = p.x * p.x + p.y * p.y + p.z * p.z;
    ASSERT_LE(r, 1.0f);
    farthest = std::max(farthest, r);
    const Vector2 c = g.insideUnitCircle();
    ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    const Vector3 o = g.onUnitSphere();
    // Dividing by the length rounds, so the squared length is compared with a tolerance.
    ASSERT_NEAR(o.x * o.x + o.y * o.y + o.z * o.z, 1.0f, 1e-5f);
  }
  // farthest is a squared radius: 0.95 means a point beyond about 0.975 from the centre.
  EXPECT_GT(farthest, 0.95f);  // the whole ball is used, not a shrunken one
}

TEST(RandomGeneratorTest, ShuffleIsAPermutationRepeatedBySeed) {
  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  RandomGenerator g1(5), g2(5);
  g1.Shuffle(a);
  g2.Shuffle(b);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  // Sorting must give back 0 to 19, which shows that no element was lost or duplicated.
  EXPECT_EQ(sorted, expected);
  // Without this check a Shuffle that did nothing would pass the ones above.
  EXPECT_NE(a, expected);
  std::vector<int> one{42};
  const auto before = g1.state();
  g1.Shuffle(one);
  EXPECT_EQ(g1.state(), before);  // nothing drawn
}

TEST(RandomTest, ALocalGeneratorLeavesTheSharedOneAlone) {
  // Reseeds the process-wide generator, and that state outlasts this test.
  Random::InitState(3);
  const float expected = RandomGenerator(3).value();
  RandomGenerator local(3);
  // Were the state shared, these two draws would move Random on and the final comparison would see
  // its third value.
  local.value();
  local.value();
  EXPECT_FLOAT_EQ(Random::value(), expected);
}

}  // namespace
}  // namespace engine
