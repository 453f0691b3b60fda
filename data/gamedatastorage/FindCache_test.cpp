#include "data/gamedatastorage/FindCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using gds::FindCache;
using gds::Params;

Params Of(const std::function<void(Params&)>& fill) {
  Params p;
  fill(p);
  return p;
}

TEST(FindCache, KeysTellEveryDifferentSetOfValuesApart) {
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
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      EXPECT_NE(FindCache::KeyOf(sets[i]), FindCache::KeyOf(sets[j])) << i << " " << j;
    }
  }
}

TEST(FindCache, KeepsAnswersAndNoRowsUpToItsCapacity) {
  FindCache cache(2);
  const std::array<std::uint8_t, 3> record{1, 2, 3};
  EXPECT_EQ(cache.Get("a"), nullptr);
  cache.Put("a", record);
  cache.Put("b", {});
  cache.Put("c", record);  // full: not kept
  ASSERT_NE(cache.Get("a"), nullptr);
  EXPECT_EQ(*cache.Get("a"), std::vector<std::uint8_t>(record.begin(), record.end()));
  ASSERT_NE(cache.Get("b"), nullptr);
  EXPECT_TRUE(cache.Get("b")->empty());
  EXPECT_EQ(cache.Get("c"), nullptr);
  EXPECT_EQ(cache.Bytes(), 3u);
}

}  // namespace
