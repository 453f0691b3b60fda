/*
 * Pins down the behaviour of four container helpers: a list with a borrowed buffer, a priority
 * queue, a dictionary that passes through parallel key and value lists, and a tuple with object
 * identity. Each test builds its own small instance, so the tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/MirelExtensionTuple.h"
#include "util/MirelFastList.h"
#include "util/PriorityQueue.h"
#include "util/SerializableDictionary.h"

namespace {

TEST(MirelFastList, CapacityGrowsByDoublingAndKeepsElements) {
  MirelFastList<int> list(200);
  EXPECT_GE(list.Capacity(), 200);
  int cap = list.Capacity();
  // The capacity may exceed the 200 asked for, so the loop is bound to the actual value. Running
  // to i == cap adds one element too many for the buffer and forces a growth: with a capacity of
  // 256, the 257th Add must lead to at least 512.
  for (int i = 0; i <= cap; ++i) list.Add(i);
  EXPECT_GE(list.Capacity(), 2 * cap);
  for (int i = 0; i <= cap; ++i) ASSERT_EQ(list[i], i);
}

TEST(MirelFastList, DisposeThenAddBorrowsAgain) {
  MirelFastList<int> list(4);
  list.Add(1);
  list.Dispose();
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.GetRawArray(), nullptr);
  list.Add(2);
  // The first Add after Dispose gets a buffer of at least 128 slots, although the list was built
  // for 4.
  EXPECT_GE(list.Capacity(), 128);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], 2);
}

TEST(MirelFastList, ClearKeepsTheBufferAndIndexesAreChecked) {
  MirelFastList<int> list(8);
  list.Add(5);
  list.Add(6);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Clear resets the count but doesn't wipe the slots, so the old 6 is still in the raw buffer.
  EXPECT_EQ((*list.GetRawArray())[1], 6);
  list.Add(1);
  list.Add(2);
  list.RemoveAt(list.Count() - 1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW(list.RemoveAt(list.Count()), std::out_of_range);
  // The buffer has a slot 1, but the count is 1: indexes are checked against the count, not the
  // capacity.
  EXPECT_THROW(list[1], std::out_of_range);
  list[0] = 9;  // the indexer hands out a reference
  EXPECT_EQ(list[0], 9);
}

TEST(MirelFastList, RemoveAllSortAndSearch) {
  MirelFastList<int> list(8);
  for (int v : {4, 1, 3, 2}) list.Add(v);
  // The comparer is three-way, not a less-than: a negative result puts a first, as 1 - 4 = -3
  // does.
  list.Sort([](const int& a, const int& b) { return a - b; });
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 2, 3, 4}));
  // The result is the number of elements removed, here 2 and 4; the rest keep their order.
  EXPECT_EQ(list.RemoveAll([](const int& v) { return v % 2 == 0; }), 2);
  EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.FindIndex([](const int& v) { return v == 3; }), 1);
  EXPECT_FALSE(list.Exists([](const int& v) { return v == 2; }));
  EXPECT_THROW(list.FindIndex(nullptr), std::invalid_argument);
  EXPECT_THROW(list.RemoveAll(nullptr), std::invalid_argument);
  auto e = list.GetEnumerator();
  int sum = 0;
  while (e.MoveNext()) sum += e.Current();
  EXPECT_EQ(sum, 4);
}

TEST(MirelFastList, ToArrayNoAllocReusesAFittingCache) {
  MirelFastList<int> list(4);
  std::vector<int> none;
  EXPECT_TRUE(list.ToArrayNoAlloc(none).empty());
  list.Add(1);
  list.Add(2);
  std::vector<int> cache(2);
  const int* data = cache.data();
  // Compares addresses: a cache of exactly the right size is filled in place and returned itself,
  // and the data pointer below shows that its storage wasn't reallocated.
  EXPECT_EQ(&list.ToArrayNoAlloc(cache), &cache);
  EXPECT_EQ(cache.data(), data);
  EXPECT_EQ(cache, (std::vector<int>{1, 2}));
  // A cache of 5 doesn't fit 2 elements; the returned vector must have the exact count, with no
  // leftover tail.
  std::vector<int> wrong(5);
  EXPECT_EQ(list.ToArrayNoAlloc(wrong).size(), 2u);
}

TEST(PriorityQueue, DequeuesInOrderAndStaysConsistent) {
  PriorityQueue<int> q;
  EXPECT_TRUE(q.IsConsistent());
  for (int v : {5, 3, 8, 1}) {
    q.Enqueue(v);
    // Checked after every change, so a broken internal order is caught at the step that causes it,
    // not only in the final sequence.
    EXPECT_TRUE(q.IsConsistent());
  }
  EXPECT_EQ(q.Peek(), 1);
  std::vector<int> out;
  while (q.Count() > 0) {
    out.push_back(q.Dequeue());
    EXPECT_TRUE(q.IsConsistent());
  }
  EXPECT_EQ(out, (std::vector<int>{1, 3, 5, 8}));
  EXPECT_THROW(q.Dequeue(), std::out_of_range);
  EXPECT_THROW(q.Peek(), std::out_of_range);
  // A queue that was emptied and has thrown must still be usable.
  q.Enqueue(2);
  q.Dequeue();
  EXPECT_EQ(q.Count(), 0);
}

TEST(SerializableDictionary, StoreThenLoadRoundTrips) {
  SerializableDictionary<int, std::string> d;
  d[1] = "a";
  d[2] = "b";
  d.OnBeforeSerialize();
  SerializableDictionary<int, std::string> loaded;
  // Copying the two lists plays the part of the serializer: only they travel, and loaded rebuilds
  // its entries from them.
  loaded.keys = d.keys;
  loaded.values = d.values;
  loaded.OnAfterDeserialize();
  using Map = std::unordered_map<int, std::string>;
  // Compared as plain maps, so neither entry order nor the key and value lists matter.
  EXPECT_EQ(static_cast<const Map&>(loaded), static_cast<const Map&>(d));
}

TEST(SerializableDictionary, MismatchAndDuplicatesFail) {
  SerializableDictionary<int, int> d;
  // This entry must be gone after the failed load, which shows that the old content is dropped
  // even when the lists don't match.
  d[7] = 7;
  d.keys = {1, 2, 3};
  d.values = {1, 2};
  try {
    d.OnAfterDeserialize();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
              "serializable.");
  }
  EXPECT_TRUE(d.empty());
  d.keys = {1, 1, 2};
  d.values = {1, 2, 3};
  EXPECT_THROW(d.OnAfterDeserialize(), std::invalid_argument);
  // Entries are added in order until the duplicate throws: the first key 1 is in, the second fails
  // and key 2 is never reached.
  EXPECT_EQ(d.size(), 1u);
}

TEST(MirelExtensionTuple, EqualValuesAreDifferentObjects) {
  auto a = MirelExtension::Tuple<>::Create(1, std::string("x"));
  auto b = MirelExtension::Tuple<>::Create(1, std::string("x"));
  // Compares the handles that Create returns, not the values behind them: each call makes a new
  // object.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->First(), 1);
  EXPECT_EQ(b->Second(), "x");
  auto t = MirelExtension::Tuple<>::Create(1, 2.5, 'c');
  EXPECT_EQ(t->Third(), 'c');
}

}  // namespace
