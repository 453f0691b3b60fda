/*
 * Exercises the cache without a database: first that keys built from different bound values never
 * collide, then that answers come back intact at a tiny capacity and across many growth steps.
 * Records are compared as copies, because the spans returned by the cache last only until the next
 * Put.
 */
#include "data/gamedatastorage/FindCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using gds::FindCache;
using gds::Params;

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> record) { return {record.begin(), record.end()}; }

Params Of(const std::function<void(Params&)>& fill) {
  Params p;
  fill(p);
  return p;
}

TEST(FindCache, KeysTellEveryDifferentSetOfValuesApart) {
  // The sets are near misses: Int(1), Int(2) against Int(12), "ab", "c" against "a", "bc", and
  // empty text against null.
  const std::vector<Params> sets = {
      Of([](Params&) {}),
      Of([](Params& p) { p.Int(1); }),
      Of([](Params& p) { p.Int(2); }),
      Of([](Params& p) { p.Int(1); p.Int(2); }),
      Of([](Params& p) { p.Int(12); }),
      Of([](Params& p) { p.Text("1"); }),
      Of([](Params& p) { p.Text(""); }),
      Of([](Params& p) { p.Text(nullptr); }),
      Of([](Params& p) { p.Text("ab"); p.Text("c"); }),
      Of([](Params& p) { p.Text("a"); p.Text("bc"); }),
  };
  for (std::size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(FindCache::KeyOf(sets[i]), FindCache::KeyOf(sets[i]));
    // Starting at i + 1 compares each pair once, 45 pairs for the ten sets.
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      EXPECT_NE(FindCache::KeyOf(sets[i]), FindCache::KeyOf(sets[j])) << i << " " << j;
    }
  }
}

TEST(FindCache, KeepsAnswersAndNoRowsUpToItsCapacity) {
  FindCache cache(2);
  const std::array<std::uint8_t, 3> record{1, 2, 3};
  EXPECT_FALSE(cache.Get("a"));
  cache.Put("a", record);
  // An empty record is an answer too and takes up the second and last place.
  cache.Put("b", {});
  EXPECT_FALSE(cache.Put("c", record));  // full: not kept
  ASSERT_TRUE(cache.Get("a"));
  EXPECT_EQ(Bytes(*cache.Get("a")), std::vector<std::uint8_t>(record.begin(), record.end()));
  ASSERT_TRUE(cache.Get("b"));
  // The optional is set while its span is empty, which is how a kept "no row" differs from a key
  // never stored.
  EXPECT_TRUE(cache.Get("b")->empty());
  EXPECT_FALSE(cache.Get("c"));
  // Only record bytes count: three for "a", none for "b", and nothing for the keys.
  EXPECT_EQ(cache.Bytes(), 3u);
}

}  // namespace

namespace {

// Many answers, the empty key among them, each found again with its own
// record as the table grows past its first slots; a second Put of a kept
// key keeps the first answer.
TEST(FindCache, FindsEveryKeptAnswerAsItGrows) {
  constexpr int kKeys = 5000;
  // One place more than the integer keys, for the empty key. Holding 5001 answers takes the table
  // from 16 slots to 8192.
  gds::FindCache cache(kKeys + 1);
  // Lengths run from 0 to 6, so neighbours differ in size and a wrong offset shows up; every
  // seventh record is empty.
  auto recordOf = [](int i) { return std::vector<std::uint8_t>(static_cast<std::size_t>(i % 7), static_cast<std::uint8_t>(i)); };
  ASSERT_TRUE(cache.Put("", recordOf(3)));
  for (int i = 0; i < kKeys; ++i) {
    Params p;
    p.Int(i);
    const std::vector<std::uint8_t> record = recordOf(i);
    const auto kept = cache.Put(FindCache::KeyOf(p), record);
    ASSERT_TRUE(kept) << i;
    EXPECT_EQ(Bytes(*kept), record) << i;
  }
  // The refused record has four bytes of 4, the kept one three bytes of 3, so a replacement would
  // be noticed.
  EXPECT_EQ(Bytes(*cache.Put("", recordOf(4))), recordOf(3));
  for (int i = 0; i < kKeys; ++i) {
    Params p;
    p.Int(i);
    const auto kept = cache.Get(FindCache::KeyOf(p));
    ASSERT_TRUE(kept) << i;
    EXPECT_EQ(Bytes(*kept), recordOf(i)) << i;
  }
  Params missing;
  // Keys 0 to 4999 were stored, so 5000 is the first one absent.
  missing.Int(kKeys);
  EXPECT_FALSE(cache.Get(FindCache::KeyOf(missing)));
  EXPECT_EQ(Bytes(*cache.Get("")), recordOf(3));
}

}  // namespace
